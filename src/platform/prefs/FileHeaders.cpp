// The database and write-ahead log headers, as SQLite's file format describes them. The log's
// is eight big-endian 32-bit words, the last two a checksum of the first six.
#include "FileHeaders.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace prefs {

namespace {

constexpr uint32_t kMagicLittleEndian = 0x377f0682; // checksums over little-endian words
constexpr uint32_t kMagicBigEndian = 0x377f0683;
constexpr uint32_t kFormatVersion = 3007000;
constexpr size_t kHeaderBytes = 32;

uint32_t BigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t LittleEndian(const unsigned char* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
}

bool HeaderIsSound(const std::array<unsigned char, kHeaderBytes>& h) {
    uint32_t magic = BigEndian(&h[0]);
    if (magic != kMagicLittleEndian && magic != kMagicBigEndian) return false;
    if (BigEndian(&h[4]) != kFormatVersion) return false;
    uint32_t pageSize = BigEndian(&h[8]);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return false;
    auto word = magic == kMagicBigEndian ? BigEndian : LittleEndian;
    uint32_t s0 = 0, s1 = 0;
    for (size_t i = 0; i < 24; i += 8) {
        s0 += word(&h[i]) + s1;
        s1 += word(&h[i + 4]) + s0;
    }
    return s0 == BigEndian(&h[24]) && s1 == BigEndian(&h[28]);
}

} // namespace

bool WalHeaderIsBroken(const std::filesystem::path& wal) {
    std::error_code error;
    auto size = std::filesystem::file_size(wal, error);
    if (error || size == 0) return false; // no log, or an emptied one: nothing to lose
    std::ifstream in(wal, std::ios::binary);
    if (!in) return false; // unreadable: SQLite will say so when it opens the profile
    std::array<unsigned char, kHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    return in.gcount() != static_cast<std::streamsize>(header.size()) || !HeaderIsSound(header);
}

bool StartsLikeADatabase(const std::filesystem::path& file) {
    static constexpr char kMagic[] = "SQLite format 3"; // and its terminating zero: 16 bytes
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char start[sizeof kMagic] = {};
    in.read(start, sizeof start);
    return in.gcount() == 0 ||
           (in.gcount() == sizeof start && std::memcmp(start, kMagic, sizeof start) == 0);
}

} // namespace prefs
