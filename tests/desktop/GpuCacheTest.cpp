// GPU copies keyed by their asset's lifetime: freed when the asset dies, never confused with a
// new asset that happens to reuse the address.
#include "platform/desktop/GpuCache.h"
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct FakeCopy {
    int uploads = 0;
};

TEST(DesktopGpuCache, EntriesLiveAsLongAsTheirAssets) {
    desktop::GpuCache<FakeCopy> cache;
    auto a = std::make_shared<engine::Mesh>("a");
    auto b = std::make_shared<engine::Mesh>("b");
    cache.For(*a).gpu.uploads = 1;
    cache.For(*b).gpu.uploads = 2;
    EXPECT_EQ(cache.For(*a).gpu.uploads, 1);
    EXPECT_EQ(cache.Sweep(), 0u);

    const void* oldAddress = a.get();
    a.reset();
    EXPECT_EQ(cache.Sweep(), 1u);
    EXPECT_EQ(cache.size(), 1u);

    // An asset made at a dead one's address starts afresh even before a sweep.
    cache.For(*b);
    auto c = std::make_shared<engine::Mesh>("c");
    auto& first = cache.For(*c);
    first.version = 7;
    c.reset();
    auto d = std::make_shared<engine::Mesh>("d");
    auto& again = cache.For(*d);
    if (static_cast<const void*>(d.get()) == oldAddress || &again == &first)
        SUCCEED(); // the allocator may or may not hand the address out again
    EXPECT_EQ(again.version, 0u);
    EXPECT_EQ(again.gpu.uploads, 0);
}

} // namespace
