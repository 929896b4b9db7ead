#include "platform/posix/vdf_reader.h"

namespace platform::posix {

namespace {

enum class Token { kWord, kOpen, kClose, kEnd, kDamaged };

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token Next(std::string* word) {
    SkipBlanksAndComments();
    if (pos_ >= text_.size()) return Token::kEnd;
    const char c = text_[pos_];
    if (c == '{' || c == '}') {
      ++pos_;
      return c == '{' ? Token::kOpen : Token::kClose;
    }
    word->clear();
    if (c == '"') return Quoted(word);
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != '{' &&
           text_[pos_] != '}' && text_[pos_] != '"') {
      word->push_back(text_[pos_++]);
    }
    return Token::kWord;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  void SkipBlanksAndComments() {
    for (;;) {
      while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
      if (text_.substr(pos_, 2) != "//") return;
      const size_t end = text_.find('\n', pos_);
      pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    }
  }

  // A quoted word; a backslash escapes the next character ("\n" and "\t" stand for the
  // control characters, as Steam writes them).
  Token Quoted(std::string* word) {
    for (++pos_; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return Token::kWord;
      }
      if (c == '\\') {
        if (++pos_ >= text_.size()) break;
        c = text_[pos_];
        if (c == 'n') c = '\n';
        if (c == 't') c = '\t';
      }
      word->push_back(c);
    }
    return Token::kDamaged;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

bool ParseVdf(std::string_view text, VdfNode* root) {
  root->children.clear();
  root->block = true;
  Lexer lexer(text);
  // The blocks open at this moment, innermost last; each points into its parent's children,
  // which do not grow while a child is open.
  std::vector<VdfNode*> open{root};
  std::string word;
  for (;;) {
    switch (lexer.Next(&word)) {
      case Token::kEnd:
        return open.size() == 1;
      case Token::kDamaged:
      case Token::kOpen:  // a block needs a key
        return false;
      case Token::kClose:
        if (open.size() == 1) return false;
        open.pop_back();
        break;
      case Token::kWord: {
        VdfNode node;
        node.key = std::move(word);
        const Token value = lexer.Next(&word);
        if (value == Token::kWord) {
          node.value = std::move(word);
          open.back()->children.push_back(std::move(node));
        } else if (value == Token::kOpen) {
          node.block = true;
          open.back()->children.push_back(std::move(node));
          open.push_back(&open.back()->children.back());
        } else {
          return false;
        }
        break;
      }
    }
  }
}

const VdfNode* FindVdfChild(const VdfNode& node, std::string_view key) {
  for (const VdfNode& child : node.children)
    if (SameWithoutCase(child.key, key)) return &child;
  return nullptr;
}

}  // namespace platform::posix
