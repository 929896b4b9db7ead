// Which ANSI code page the POSIX build works in: the one Wine gives Windows programs.
#include <locale.h>

#include <cstdlib>

#include "platform/posix/code_page.h"

namespace platform::posix {

namespace {

struct LanguageCodePages {
  const char* language;
  CodePages pages;
};

// The languages whose Windows locales have single-byte code pages other than 1252 and 437.
constexpr LanguageCodePages kLanguages[] = {
    {"pl", {1250, 852}}, {"cs", {1250, 852}}, {"sk", {1250, 852}}, {"hu", {1250, 852}},
    {"hr", {1250, 852}}, {"sl", {1250, 852}}, {"ro", {1250, 852}}, {"ru", {1251, 866}},
    {"uk", {1251, 866}}, {"be", {1251, 866}}, {"bg", {1251, 866}}, {"mk", {1251, 866}},
    {"el", {1253, 737}}, {"tr", {1254, 857}}, {"he", {1255, 862}}, {"ar", {1256, 720}},
    {"lt", {1257, 775}}, {"lv", {1257, 775}}, {"et", {1257, 775}}, {"vi", {1258, 1258}},
    {"th", {874, 874}},
};

const CodePageTable& ChooseAnsiCodePage() {
  const CodePageTable* page = FindCodePage(CodePagesForLocale(CharacterLocale()).ansi);
  return page != nullptr ? *page : *FindCodePage(1252);
}

}  // namespace

CodePages CodePagesForLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  for (const LanguageCodePages& entry : kLanguages) {
    if (language == entry.language) return entry.pages;
  }
  return {1252, 437};
}

std::string CharacterLocale() {
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    name = std::getenv(variable);
    if (name != nullptr && *name != '\0') break;
    name = nullptr;
  }
  if (name == nullptr) return "C";
  // Wine sets the locale from the environment and stays in "C" when the system lacks it.
  locale_t probe = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
  if (probe == static_cast<locale_t>(nullptr)) return "C";
  freelocale(probe);
  return name;
}

const CodePageTable* FindCodePage(int number) {
  for (size_t i = 0; i < kCodePageTableCount; ++i) {
    if (kCodePageTables[i].number == number) return &kCodePageTables[i];
  }
  return nullptr;
}

const CodePageTable& AnsiCodePage() {
  static const CodePageTable& page = ChooseAnsiCodePage();
  return page;
}

}  // namespace platform::posix
