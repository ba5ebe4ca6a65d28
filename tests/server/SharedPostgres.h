// One throwaway PostgreSQL cluster for every test of a test process, made on first use.
#pragma once

#include "server/PostgresCluster.h"

#include <gtest/gtest.h>
#include <memory>

namespace server_test {

// Skips the calling test when the PostgreSQL server binaries are absent.
#define KESTRION_REQUIRE_POSTGRES()                                                                \
    if (!server_test::PostgresCluster::BinaryFolder())                                             \
    GTEST_SKIP() << server_test::PostgresCluster::kMissingMessage

inline PostgresCluster& SharedPostgres() {
    static PostgresCluster cluster;
    return cluster;
}

} // namespace server_test
