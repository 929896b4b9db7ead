// One section of the scenery library: an area, or the [General] section.
#pragma once

#include <cstdint>
#include <string>

#include "frame/object.h"

class TSceneryArea : public TObject {
 public:
  TSceneryArea(std::string title, std::string local, std::string remote, int32_t layer, bool active,
               bool required, std::string exclude, int32_t group_num)
      : FTitle(std::move(title)),
        FLocal(std::move(local)),
        FRemote(std::move(remote)),
        FExclude(std::move(exclude)),
        FLayer(layer),
        FGroupNum(group_num),
        FActive(active),
        FRequired(required) {}

  std::string FTitle;
  std::string FLocal;   // the area's folder; "General" for [General]
  std::string FRemote;  // Remote; Description for [General]
  std::string FExclude;
  int32_t FLayer;  // drawing order; -1 for [General] or when unreadable
  int32_t FGroupNum;
  bool FActive;  // Active; Clean_on_Exit for [General]
  bool FRequired;
};
