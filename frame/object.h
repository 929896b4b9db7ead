// The root of the objects that string lists carry beside their texts.
#pragma once

class TObject {
 public:
  virtual ~TObject() = default;
};
