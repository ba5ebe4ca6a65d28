// Headless frames wait for the outside work a routine awaits: a web request to a real server on
// threads of its own, and a picture written by the capture worker. The routine goes on in the
// frame after it started the work, on every run, however fast the frames themselves run.
#include "platform/engine/Component.h"
#include "platform/http/Client.h"
#include "platform/render/ScreenCapture.h"
#include "server/LoopbackServer.h"
#include "server/lib/Endpoints.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::TestEngine;

// Starts a piece of outside work in a routine as the game does, within a frame (its Start), and
// notes the frames around the wait.
class OutsideWorkAwaiter : public engine::Component {
    KES_COMPONENT(OutsideWorkAwaiter, engine::Component)

public:
    template <class Begin> void Await(Begin begin) {
        start_ = [this, begin] { StartCoroutine(Run(begin)); };
    }
    void Start() override { start_(); }

    uint64_t startedFrame = 0, resumedFrame = 0;
    bool finished = false, succeeded = false;

private:
    template <class Start> engine::Routine Run(Start start) {
        startedFrame = engine().time().frameCount;
        auto operation = start(engine());
        co_await engine::WaitUntilDone(operation);
        resumedFrame = engine().time().frameCount;
        finished = true;
        succeeded = operation->succeeded();
    }
    std::function<void()> start_;
};
KES_REFLECT(OutsideWorkAwaiter) {}

TEST(HeadlessOutsideWork, ARequestAndACaptureCompleteInTheNextFrameOnEveryRun) {
    server_test::LoopbackServer server;
    const std::string url = server.baseUrl() + std::string(server::kServerTimePath);
    const std::pair<const char*, std::function<void(OutsideWorkAwaiter&)>> kinds[] = {
        {"web request",
         [&](OutsideWorkAwaiter& a) {
             a.Await([&](engine::Engine& e) { return e.http().Get(url); });
         }},
        {"capture",
         [](OutsideWorkAwaiter& a) {
             a.Await([](engine::Engine& e) {
                 // A picture big enough that writing it takes longer than a headless frame.
                 e.application().screenWidth = e.application().screenHeight = 8192;
                 return e.Service<engine::ScreenCapture>().CaptureScreenshot(
                     e.application().persistentDataPath / "shot.png");
             });
         }},
    };
    for (const auto& [kind, start] : kinds)
        for (int run = 0; run < 5; ++run) {
            SCOPED_TRACE(std::string(kind) + ", run " + std::to_string(run));
            TestEngine e;
            e.Frames(3); // started well after the first frame
            auto& awaiter = e.scene().CreateObject("Awaiter").AddComponent<OutsideWorkAwaiter>();
            start(awaiter);
            e.Frames(3);
            ASSERT_TRUE(awaiter.finished);
            EXPECT_TRUE(awaiter.succeeded);
            EXPECT_EQ(awaiter.resumedFrame, awaiter.startedFrame + 1);
        }
}

TEST(HeadlessOutsideWork, ACaptureThatCannotBeWrittenEndsFailed) {
    TestEngine e;
    auto capture = e->Service<engine::ScreenCapture>().CaptureScreenshot(
        e.profile() / "no such folder" / "shot.png");
    e.Frames(1);
    EXPECT_TRUE(capture->isDone());
    EXPECT_FALSE(capture->succeeded());
    EXPECT_FALSE(std::filesystem::exists(capture->file()));
}

} // namespace
