#include "picker/portal_shot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The bytes of a literal, NULs included.
template <std::size_t N>
std::string bytes(const char (&s)[N]) {
    return std::string(s, N - 1);
}
const std::string kPng = bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR");

// The portal answers with a path; only the screenshot it just wrote, in a
// folder where portals write, may go. Everything else a wrong or hostile
// answer could name stays.
TEST(PortalScreenshot, RemovesOnlyAnImageFileInThePortalsFolders) {
    const pm::test::TempDir tmp;
    const fs::path shots = tmp.path() / "Pictures";
    const fs::path elsewhere = tmp.path() / "Documents";
    tmp.Write("Pictures/Screenshot.png", kPng);
    tmp.Write("Pictures/Screenshots/deep.png", kPng);
    tmp.Write("Pictures/photo.jpg", "\xFF\xD8\xFF\xE0rest");
    tmp.Write("Pictures/shot.webp", bytes("RIFF\x10\0\0\0WEBPVP8 "));
    tmp.Write("Pictures/notes.png", "just text, named like an image");
    tmp.Write("Pictures/empty.png", "");
    tmp.Write("Documents/thesis.png", kPng);
    fs::create_symlink(elsewhere / "thesis.png", shots / "link.png");
    fs::create_directory_symlink(elsewhere, shots / "linked-folder");
    ASSERT_EQ(::mkfifo((shots / "fifo.png").c_str(), 0600), 0);
    fs::create_directory(shots / "folder.png");

    const struct {
        fs::path file;
        bool removed;
    } cases[] = {
        {shots / "Screenshot.png", true},
        {shots / "Screenshots" / "deep.png", true},
        {shots / "photo.jpg", true},
        {shots / "shot.webp", true},
        {shots / "notes.png", false},  // not an image
        {shots / "empty.png", false},
        {elsewhere / "thesis.png", false},  // outside the folders
        {shots / ".." / "Documents" / "thesis.png", false},
        {shots / "link.png", false},                      // a link, to a file outside
        {shots / "linked-folder" / "thesis.png", false},  // through a linked folder
        {shots / "fifo.png", false},
        {shots / "folder.png", false},
        {shots / "missing.png", false},
        {"Pictures/Screenshot.png", false},  // relative
    };
    for (const auto& c : cases)
        EXPECT_EQ(pm::IsPortalScreenshot(c.file, {elsewhere / "nope", shots}), c.removed) << c.file;
    for (const auto& c : cases) {
        const bool existed = fs::exists(fs::symlink_status(c.file));
        EXPECT_EQ(pm::RemovePortalScreenshot(c.file, {shots}), c.removed) << c.file;
        EXPECT_EQ(fs::exists(fs::symlink_status(c.file)), existed && !c.removed) << c.file;
    }
    EXPECT_TRUE(fs::exists(elsewhere / "thesis.png"));
    tmp.Write("Pictures/again.png", kPng);
    EXPECT_FALSE(pm::RemovePortalScreenshot(shots / "again.png", {}));  // no folder given: nothing goes
    EXPECT_FALSE(pm::RemovePortalScreenshot(shots / "again.png", {""}));
}

}  // namespace
