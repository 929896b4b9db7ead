// Steam's key-value text (".vdf"): quoted or bare words, each key followed by a value word
// or by a block in braces holding more pairs; "//" starts a comment to the line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::posix {

struct VdfNode {
  std::string key;
  std::string value;              // empty for a block
  std::vector<VdfNode> children;  // the pairs of a block, in file order
  bool block = false;
};

// Reads |text| into |root|'s children. False when the text is damaged (an open quote or
// block at its end, a stray "}", a key without a value); |root| is then of no use.
bool ParseVdf(std::string_view text, VdfNode* root);

// The first child of |node| named |key| (compared without case, as Steam does); null when
// there is none.
const VdfNode* FindVdfChild(const VdfNode& node, std::string_view key);

}  // namespace platform::posix
