// The script runner on any text, over a small scene: it may refuse a line, but never crashes
// and never runs long (a command is bounded by ten minutes of game time; here a frame is a
// tenth of a second, so that is at most 6000 frames of an almost empty world).
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

namespace {

testing_support::TestEngine& Engine() {
    static testing_support::TestEngine* engine = [] {
        auto* e = new testing_support::TestEngine;
        (*e)->scenes().Register(0, "fuzz", [] {
            return std::vector<engine::BuildStep>{[](engine::Scene& s) {
                auto& canvas = s.CreateObject("Canvas");
                canvas.CreateChild("Label").AddComponent<engine::Text>().text = "label";
                canvas.CreateChild("Ok").AddComponent<engine::Button>();
                canvas.CreateChild("Hidden").AddComponent<engine::Button>();
                canvas.transform().children().back()->gameObject().SetActive(false);
            }};
        });
        return e;
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& e = Engine();
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    headless::ScriptRunner runner(*e, out, 0.1, [&] { e->scenes().LoadSceneNow(0); });
    runner.Run(script);
    return 0;
}
