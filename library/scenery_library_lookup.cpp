#include "library/scenery_library.h"
#include "platform/ansi_text.h"

int TSceneryLibrary::IndexOfLayer(int32_t layer) {
  FFoundLayer = -1;
  if (layer == -1) return -1;
  for (int i = 0; i < FSections.Count(); ++i) {
    if (IsArea(i) && Layer(i)->FLayer == layer) return i;
  }
  return -1;
}

int TSceneryLibrary::IndexOfLocal(const std::string& path) const {
  for (int i = 0; i < FSections.Count(); ++i) {
    if (IsArea(i) && SameText(Layer(i)->FLocal, path)) return i;
  }
  return -1;
}

int TSceneryLibrary::IndexOfTitle(const std::string& title) const {
  for (int i = 0; i < FSections.Count(); ++i) {
    if (IsArea(i) && SameText(Layer(i)->FTitle, title)) return i;
  }
  return -1;
}

bool TSceneryLibrary::ActivateLayer(int32_t layer) {
  int i = IndexOfLayer(layer);
  if (i < 0) return false;
  Layer(i)->FActive = true;
  FModified = true;
  return true;
}

int32_t TSceneryLibrary::TakeFoundLayer(int index, bool activate) {
  if (index < 0) {
    FFoundLayer = -1;
    return -1;
  }
  FFoundLayer = Layer(index)->FLayer;
  if (activate) {
    // Activation looks the layer up by number, which clears the found layer.
    int32_t found = FFoundLayer;
    ActivateLayer(found);
    FFoundLayer = found;
  }
  return FFoundLayer;
}

int32_t TSceneryLibrary::FindLayerByPath(const std::string& path, bool activate) {
  std::string_view folder(path);
  if (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  return TakeFoundLayer(IndexOfLocal(std::string(folder)), activate);
}

int32_t TSceneryLibrary::FindLayerByTitle(const std::string& title, bool activate) {
  return TakeFoundLayer(IndexOfTitle(title), activate);
}
