// An ordered list of texts, each optionally carrying an object. A list made with
// |owns_objects| frees the objects it carries when their items are deleted or the list
// is cleared or destroyed. Lookups compare without case (ansi_text.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/object.h"

class TStringList : public TObject {
 public:
  explicit TStringList(bool owns_objects = false) : owns_objects_(owns_objects) {}
  ~TStringList() override;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Throws EListError for a position outside the list.
  const std::string& Strings(int index) const;
  void SetString(int index, std::string text);
  TObject* Objects(int index) const;
  template <class T>
  T* ObjectAs(int index) const {
    return static_cast<T*>(Objects(index));
  }
  // Replaces the object of an item; an owning list frees the old one.
  void SetObject(int index, TObject* object);

  int Add(std::string text, TObject* object = nullptr);
  // Inserts before |index|; |index| == Count() appends.
  void Insert(int index, std::string text, TObject* object = nullptr);
  void Delete(int index);
  void Exchange(int a, int b);
  // Takes the item at |from| out and puts it back at |to|.
  void Move(int from, int to);
  void Clear();
  void Reserve(int count) { items_.reserve(count); }

  // First item equal to |text| without case, or -1.
  int IndexOf(std::string_view text) const;

  // Name=value access, "=" separating.
  std::string Name(int index) const;
  std::string ValueFromIndex(int index) const;
  int IndexOfName(std::string_view name) const;
  std::string Values(std::string_view name) const;

  // Replaces the items by those of a delimited text: characters 1 to 32 around items are
  // skipped; an item that begins with |quote| runs to the matching closing quote (two quotes
  // in a row inside it stand for one); any other item ends before |delimiter| or a
  // character of 32 or below; a delimiter that ends the text adds a final empty item.
  void SetDelimitedText(std::string_view text, char delimiter, char quote);
  void SetCommaText(std::string_view text) { SetDelimitedText(text, ',', '"'); }

  // Replaces the items by the lines of |text|, split at CR LF, a lone CR or a lone LF.
  void SetText(std::string_view text);
  // Every item followed by CR LF.
  std::string Text() const;

  // Sorts by CompareText, or by a comparer that is given the list and two positions.
  // The sort is stable.
  void Sort();
  using Comparer = std::function<int(const TStringList&, int, int)>;
  void CustomSort(const Comparer& compare);
  // Puts the items in the order of |order|, a permutation of the positions.
  void Reorder(const std::vector<int>& order);

 private:
  struct Item {
    std::string text;
    TObject* object;
  };
  void CheckIndex(int index) const;
  void Release(TObject* object) const;

  std::vector<Item> items_;
  bool owns_objects_;
};
