// Handlers of the main window: zone switching and the two searches. The launch buttons use
// OpenTargetHandler (launch.h) with the targets of launch_targets.h.
#pragma once

#include <cstdint>

#include "runtime.h"
#include "app_windows.h"

inline constexpr char kZoneTab[] = "选择夹1";
inline constexpr char kSearchText[] = "编辑框1";
inline constexpr char kEngineChoice[] = "组合框1";
inline constexpr char kMovieSearchText[] = "编辑框2";

// Zone buttons: page 0 office, 1 internet-plus, 2 leisure. The tab control shows the chosen
// page's container and hides the others.
template <int32_t Page>
void OnZoneButtonClicked(Runtime& rt) {
  rt.WriteUnitProperty(kMainWindowName, kZoneTab, Property::CurrentPage, Value{Page});
}

// Sends the text of 编辑框1 to the engine chosen in 组合框1; nothing while none is chosen.
void OnSearchClicked(Runtime& rt);
// Sends the text of 编辑框2 to the movie site's search.
void OnMovieSearchClicked(Runtime& rt);
