/*
 * Turns a fixed LaunchTarget into one runtime call, or two for RunPair, chosen by its kind.
 */
#include "launch.h"

#include "texts.h"

namespace {
// A null entry becomes an empty view, because building a string_view from a null pointer is
// undefined. WebPage(base) alone leaves three nulls, which then add nothing to the address.
std::string_view Part(const char* text) { return text ? std::string_view(text) : std::string_view(); }
}  // namespace

Text WebAddress(const LaunchTarget& target) {
  const auto& t = target.texts;
  return JoinTexts({Part(t[0]), Part(t[1]), Part(t[2]), Part(t[3])});
}

void Launch(Runtime& rt, const LaunchTarget& target) {
  switch (target.kind) {
    case LaunchKind::Web:
      rt.OpenWebPage(WebAddress(target));
      break;
    case LaunchKind::ShellOpen:
      rt.ShellExecuteFile(4, Part(target.texts[0]));
      break;
    case LaunchKind::Run:
      rt.RunProgram(Part(target.texts[0]), false);
      break;
    case LaunchKind::RunPair:
      // Two install locations of the same launcher: try both, whatever the first start gave.
      rt.RunProgram(Part(target.texts[0]), false);
      rt.RunProgram(Part(target.texts[1]), false);
      break;
  }
}
