// The arching file writer and reader: layouts, extension of short files, failures, atomic replace.
#include "document/arching_file.h"
#include "document/open_arching_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "document/file_error.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"
#include "support/system_facts.h"

namespace quorvel {
namespace {

using test::fixture;
using test::readBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::writeBytes;
namespace fs = std::filesystem;

// Each item gets a CR LF, the last one too. An empty item becomes a bare line end of two bytes, so
// lines() of five empty texts is exactly what extending a 49-item file appends.
std::string lines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        out += item + "\r\n";
    }
    return out;
}

// Nothing is escaped, so the text must not itself contain a double quote.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A 42-item file: stations of six values each, no shape factors for them or the extra arch,
// the lower-bout shape factor last.
std::vector<std::string> items42() {
    // The count is 1 flag, 5 stations of 6 values, and 11 closing items: 1 + 30 + 11 = 42.
    std::vector<std::string> items = {"#FALSE#"};
    for (int station = 0; station < 5; ++station) {
        // Positions rise by 50 from 60, so station 1 stands at 110. The other values spell out
        // their place: "1.5" is station 1, column 5, and an item read into the wrong field gives
        // itself away.
        items.push_back(quoted(std::to_string(60 + 50 * station)));
        for (int c = 1; c < 6; ++c) {
            items.push_back(quoted(std::to_string(station) + "." + std::to_string(c)));
        }
    }
    // The title comes first. "Ex" names the extra arch, the six values from "150" to "4" belong to
    // it, and "3" is the lower-bout shape factor that ends this layout.
    for (const char* v : {"Old", "350", "1", "Ex", "150", "14", "140", "8", "1.5", "4", "3"}) {
        items.push_back(quoted(v));
    }
    return items;
}

// The worked example's 54 items as bare lines.
std::vector<std::string> workedItems() {
    std::vector<std::string> items;
    const std::string bytes = readBytes(fixture("worked_example.arh"));
    // Relies on the fixture ending every line, the last included, with CR LF, because the result
    // of find is used unchecked. The + 2 steps over that line end. Quotes stay in the items, so
    // lines() can put the same bytes together again.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        items.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return items;
}

// A document whose stored values are all set to something other than the reader's results.
ArchingDocument primedDocument() {
    // The "7" makes it visible whether a read stored a value or left the old one, which matters
    // for layouts that lack some fields. The design title is not primed.
    ArchingDocument doc;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            doc.setRowText(slot, static_cast<Column>(c), "7");
        }
    }
    doc.setDraftText(Column::ShapeFactor, "7");
    doc.setText(Field::UpperBoutShape, "7");
    doc.setText(Field::SlopeCBout, "7");
    return doc;
}

TEST(ArchingFile, WorkedExampleReadsAndWritesBackByteForByte) {
    for (const char* name : {"worked_example.arh", "worked_example_extra.arh"}) {
        TempFolder folder;
        const std::string original = readBytes(fixture(name));
        // The test works on a copy because opening a file may write to it: a short one is extended
        // in place.
        writeBytes(folder.file("in.arh"), original);
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        openArchingFile(doc, folder.file("in.arh"), dialogs);
        EXPECT_TRUE(dialogs.messages.empty()) << name;
        EXPECT_EQ(readBytes(folder.file("in.arh")), original) << "a full file is not extended";

        // The title goes to the writer as an argument of its own, so the one just read is passed
        // back to get identical bytes.
        writeArchingFile(doc, folder.file("out.arh"), doc.text(Field::DesignTitle));
        EXPECT_EQ(readBytes(folder.file("out.arh")), original) << name;
    }
}

// Bytes read in memory (as the fuzzer reads them) and the same bytes read from a file give the
// same design and the same outcome, and the bytes written are the file's.
TEST(ArchingFile, BytesReadAsTheFileHoldingThemReads) {
    const std::string example = readBytes(fixture("worked_example_extra.arh"));
    const std::string cases[] = {
        example,
        lines({"#FALSE#", quoted("62"), quoted("9")}),  // a short, older layout
        "Buy spruce\r\n",
        "",
        "#TRUE#\r\n\"" + std::string(40000, 'x') + "\"\r\n",  // an item no field holds
        "#FALSE#" + std::string(40000, ','),                  // more items than the count
    };
    for (const std::string& bytes : cases) {
        // The trace shows at most 40 bytes of the case, since two of them run past 40,000.
        SCOPED_TRACE(bytes.substr(0, 40));
        TempFolder folder;
        writeBytes(folder.file("d.arh"), bytes);
        ArchingDocument fromFile;
        // LeaveAsIs keeps the comparison fair: bytes in memory have no file behind them to extend,
        // so the file is read without being touched either.
        const ReadReport fileReport =
            readArchingFile(fromFile, folder.file("d.arh"), ShortFile::LeaveAsIs);
        ArchingDocument fromBytes;
        const ReadReport bytesReport = readArchingBytes(fromBytes, bytes);
        // Outcome, message and station order are compared along with the design, so inputs that
        // are refused must be refused in the same way by both readers.
        EXPECT_EQ(bytesReport.outcome, fileReport.outcome);
        EXPECT_EQ(bytesReport.message, fileReport.message);
        EXPECT_EQ(bytesReport.stationsRise, fileReport.stationsRise);
        EXPECT_TRUE(fromBytes.design() == fromFile.design());
    }
    // The writing side: the bytes built in memory must equal those the writer puts on disk for the
    // same document and title.
    ArchingDocument doc;
    ASSERT_TRUE(readArchingBytes(doc, example).filled());
    TempFolder folder;
    writeArchingFile(doc, folder.file("w.arh"), doc.text(Field::DesignTitle));
    EXPECT_EQ(archingFileBytes(doc, doc.text(Field::DesignTitle)), readBytes(folder.file("w.arh")));
}

// On Linux a file name is bytes: one that is no UTF-8 is written and read as itself.
TEST(ArchingFile, ANameThatIsNoUtf8IsWrittenAndReadByItsBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "names on Windows are characters";
#endif
    TempFolder folder;
    // The bytes FF and FE occur nowhere in valid UTF-8, so a conversion on the way to the file
    // system could not carry this name.
    const std::string name = folder.file("\xFF\xFE.arh");
    ArchingDocument doc;
    ASSERT_TRUE(readArchingBytes(doc, readBytes(fixture("worked_example.arh"))).filled());
    writeArchingFile(doc, name, doc.text(Field::DesignTitle));
    // The path is made from the raw bytes, without pathFromUtf8, so it finds the file only if the
    // writer used the name exactly as given.
    EXPECT_TRUE(fs::is_regular_file(fs::path(name)));
    ArchingDocument again;
    EXPECT_TRUE(readArchingFile(again, name, ShortFile::LeaveAsIs).filled());
    EXPECT_TRUE(again.design() == doc.design());
}

TEST(ArchingFile, WorkedExampleValuesLandInTheirFields) {
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, fixture("worked_example.arh"), dialogs);
    EXPECT_FALSE(doc.extraArchPresent());
    EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "62");
    EXPECT_EQ(doc.row(2).text(Column::EdgeHeight), "1.2");
    EXPECT_EQ(doc.row(2).text(Column::ShapeFactor), "1.2");
    EXPECT_EQ(doc.row(4).text(Column::ArchWidth), "165");
    EXPECT_EQ(doc.text(Field::DesignTitle), "Sample");
    EXPECT_EQ(doc.text(Field::PlateLength), "356");
    // The file stores the extra arch's values even when its flag is false. They fill the draft,
    // and the table keeps its five stations.
    EXPECT_EQ(doc.extraDraft().name, "Extra Arch");
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "150");
    EXPECT_EQ(doc.text(Field::LowerBoutShape), "2");
    EXPECT_EQ(doc.text(Field::SlopeUpperBout), ".5");
    EXPECT_TRUE(doc.insertButtonEnabled());
    EXPECT_FALSE(doc.extraRowShown());
}

TEST(ArchingFile, StoredExtraArchIsInsertedAtItsSlotAndLeavesWithTheNextFile) {
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, fixture("worked_example_extra.arh"), dialogs);
    ASSERT_TRUE(doc.extraArchPresent());
    EXPECT_EQ(doc.extraArchIndex(), 2);
    EXPECT_EQ(doc.row(2).rowId, "ExArch");
    EXPECT_EQ(doc.row(2).text(Column::ArchPosition), "150");
    EXPECT_EQ(doc.row(3).rowName, "C-bout");
    EXPECT_EQ(doc.row(5).text(Column::ArchPosition), "290");
    EXPECT_FALSE(doc.insertButtonEnabled());
    // With the extra row at slot 2 the stations check sees 62, 120, 150, 178, 232.
    EXPECT_TRUE(dialogs.messages.empty());

    // The same document is used again on purpose. If the extra row stayed while the second file
    // was read, the C-bout would still stand at slot 3 and the upper bout at slot 5.
    openArchingFile(doc, fixture("worked_example.arh"), dialogs);
    EXPECT_FALSE(doc.extraArchPresent());
    EXPECT_FALSE(doc.extraRowShown());
    EXPECT_TRUE(doc.insertButtonEnabled());
    EXPECT_EQ(doc.row(2).rowName, "C-bout");
    EXPECT_EQ(doc.row(2).rowId, "C-Bout");
    EXPECT_EQ(doc.row(4).text(Column::ArchPosition), "290");
}

TEST(ArchingFile, EveryStoredTextRoundTrips) {
    // Texts the format must carry unchanged: commas, blanks, line ends, accents, empty texts.
    ArchingDocument doc;
    int n = 0;
    // The counter makes each text different, so two swapped fields cannot pass. Each also has a
    // blank at both ends, a comma, an accented e and a euro sign, the last two in UTF-8 here and
    // one byte each in Windows-1252.
    auto next = [&n] { return " v" + std::to_string(n++) + ", \xC3\xA9\xE2\x82\xAC "; };
    for (int slot = 0; slot < 5; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            doc.setRowText(slot, static_cast<Column>(c), next());
        }
        // Replaces the generated position by 10, 20, 30, 40 or 50. The stations must rise, or
        // opening the file would bring up a message and fail the check that there is none.
        doc.setRowText(slot, Column::ArchPosition, std::to_string(10 * (slot + 1)));
    }
    for (Field f : {Field::PlateLength, Field::PrinterScaleFactor, Field::LowerBoutShape,
                    Field::UpperBoutShape, Field::SlopeLowerBout, Field::SlopeLowerCorner,
                    Field::SlopeCBout, Field::SlopeUpperCorner, Field::SlopeUpperBout}) {
        doc.setText(f, next());
    }
    // A line end inside a quoted text must be read back as part of the text, not as the end of the
    // item.
    doc.setText(Field::SlopeCBout, "a\r\nb");
    doc.setDraftName("\xC3\x89picea, top");
    for (int c = 0; c < kColumnCount; ++c) {
        doc.setDraftText(static_cast<Column>(c), next());
    }
    doc.setDraftText(Column::ArchPosition, "25");
    doc.setDraftText(Column::EdgeLength, "");

    TempFolder folder;
    const std::string title = "Violin, \xC3\xA9t\xC3\xA9 1";
    writeArchingFile(doc, folder.file("d.arh"), title);
    // The title's accented letters take two bytes each in UTF-8, so finding the single byte E9
    // shows that the writer converted the text.
    EXPECT_NE(readBytes(folder.file("d.arh")).find("\"Violin, \xE9t\xE9 1\"\r\n"),
              std::string::npos)
        << "one Windows-1252 byte per character";

    ArchingDocument back;
    ScriptedDialogs dialogs;
    openArchingFile(back, folder.file("d.arh"), dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    // The title in the file came from the argument, not from the document's own field, so it is
    // checked against the argument here and left out of the loop over the fields below.
    EXPECT_EQ(back.text(Field::DesignTitle), title);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(back.row(slot).values, doc.row(slot).values) << slot;
    }
    for (int f = 0; f < kFieldCount; ++f) {
        // YScaleFactor and ArchingFilesDir are left out too: this test gives them no text, so
        // comparing them would prove nothing about the file.
        if (f != static_cast<int>(Field::DesignTitle) &&
            f != static_cast<int>(Field::YScaleFactor) &&
            f != static_cast<int>(Field::ArchingFilesDir)) {
            EXPECT_EQ(back.text(static_cast<Field>(f)), doc.text(static_cast<Field>(f))) << f;
        }
    }
    EXPECT_EQ(back.extraDraft().name, doc.extraDraft().name);
    EXPECT_EQ(back.extraDraft().values, doc.extraDraft().values);
}

TEST(ArchingFile, WriterSkipsTheExtraRowWhereverItStands) {
    // The extra row at slot 5 (above the upper bout): slots 0 to 4 are the stations.
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, fixture("worked_example.arh"), dialogs);
    // The draft's position is set along with the insertion because the file's extra-arch values
    // are expected to show 300 as well.
    doc.setDraftText(Column::ArchPosition, "300");
    doc.insertExtraArch(300);
    ASSERT_EQ(doc.extraArchIndex(), 5);
    TempFolder folder;
    writeArchingFile(doc, folder.file("d.arh"), "Sample");
    std::string expected = readBytes(fixture("worked_example_extra.arh"));
    // The 5 counts both quotes and the three digits. The position is the one difference expected
    // from the stored example: the stations are written in the same order whether the extra row
    // stands at slot 2 or slot 5.
    expected.replace(expected.find("\"150\""), 5, "\"300\"");
    EXPECT_EQ(readBytes(folder.file("d.arh")), expected);
}

// Regression: on Windows the files were opened by their names in the ANSI code page, so a
// design in a folder outside it could not be saved, and an older one could not be extended.
TEST(ArchingFile, FolderNamesOutsideAnyCodePageWork) {
    TempFolder folder;
    const fs::path inside =
        folder.path() /
        pathFromUtf8("\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 \xCF\x89");
    // The folder name mixes Cyrillic letters with a Greek one. It is built through pathFromUtf8,
    // so the folder has the intended name whatever the system's code page.
    fs::create_directory(inside);
    const std::string design = pathToUtf8(inside / "design.arh");
    const std::string original = readBytes(fixture("worked_example.arh"));
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, fixture("worked_example.arh"), dialogs);
    writeArchingFile(doc, design, doc.text(Field::DesignTitle));
    EXPECT_EQ(readBytes(inside / "design.arh"), original);
    // The finished design must be the only entry, which shows that no temporary file was left
    // beside it.
    EXPECT_EQ(test::namesIn(inside), std::vector<std::string>{"design.arh"});

    std::vector<std::string> items = workedItems();
    // Dropping the last five of the 54 items gives the older layout without slopes. Reading it
    // makes the program write to the file as well, so both ways of opening are tried under this
    // name.
    items.resize(49);
    writeBytes(inside / "old.arh", lines(items));
    ArchingDocument old;
    openArchingFile(old, pathToUtf8(inside / "old.arh"), dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(old.row(2).text(Column::ShapeFactor), "1.2");
    EXPECT_EQ(readBytes(inside / "old.arh"), lines(items) + lines(std::vector<std::string>(5, "")));
}

TEST(ArchingFile, OlderLayoutsAreReadByTheirCountAndExtendedOnDisk) {
    TempFolder folder;
    const std::string path = folder.file("old.arh");

    // 42 items: the stations' and the extra arch's shape factors and upperBoutShape keep
    // their texts; the slopes the layout lacks get their defaults when empty.
    const std::string old42 = lines(items42());
    writeBytes(path, old42);
    ArchingDocument doc = primedDocument();
    // Two slopes start out differently to tell two rules apart: an empty one is filled with its
    // default ".5", while the other keeps its "7".
    doc.setText(Field::SlopeUpperBout, "");
    ScriptedDialogs dialogs;
    openArchingFile(doc, path, dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    // Twelve empty lines bring the 42 items up to 54, and the original bytes in front of them stay
    // as they were.
    EXPECT_EQ(readBytes(path), old42 + lines(std::vector<std::string>(12, "")));
    EXPECT_EQ(doc.row(1).text(Column::ArchPosition), "110");
    EXPECT_EQ(doc.row(1).text(Column::EdgeThickness), "1.5");
    // This layout holds no station shape factors, so the primed "7" has to survive. Blanking it
    // would lose a value that the file says nothing about.
    EXPECT_EQ(doc.row(1).text(Column::ShapeFactor), "7");
    EXPECT_EQ(doc.text(Field::DesignTitle), "Old");
    EXPECT_EQ(doc.extraDraft().name, "Ex");
    EXPECT_EQ(doc.extraDraft().text(Column::EdgeThickness), "4");
    EXPECT_EQ(doc.extraDraft().text(Column::ShapeFactor), "7");
    EXPECT_EQ(doc.text(Field::LowerBoutShape), "3");
    EXPECT_EQ(doc.text(Field::UpperBoutShape), "7");
    EXPECT_EQ(doc.text(Field::SlopeCBout), "7");
    EXPECT_EQ(doc.text(Field::SlopeUpperBout), ".5");

    // 49 items: everything but the slopes.
    std::vector<std::string> items = workedItems();
    items.resize(49);
    const std::string old49 = lines(items);
    writeBytes(path, old49);
    // Primed afresh, or values left by the 42-item read could pass for values read from the
    // 49-item file.
    doc = primedDocument();
    openArchingFile(doc, path, dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readBytes(path), old49 + lines(std::vector<std::string>(5, "")));
    EXPECT_EQ(doc.row(2).text(Column::ShapeFactor), "1.2");
    // In this layout the shape factors are present and replace the primed "7". Only the slopes are
    // lacking, so SlopeCBout keeps its old text.
    EXPECT_EQ(doc.extraDraft().text(Column::ShapeFactor), "1");
    EXPECT_EQ(doc.text(Field::UpperBoutShape), "2");
    EXPECT_EQ(doc.text(Field::SlopeCBout), "7");
}

// A short file that was no design (a text file, a damaged flag) gained 53 empty lines on disk
// before its message.
TEST(ArchingFile, OnlyAShortFileOpeningWithTheFlagIsExtended) {
    const struct {
        const char* name;
        std::string bytes;
        bool design;
    } cases[] = {
        {"a note", "Buy spruce\r\n", false},
        {"a note with a comma", "Hello, world", false},
        {"an empty first item", "\r\n\"62\"\r\n", false},
        {"a damaged flag", "#TRUE\r\n\"62\"\r\n", false},
        {"the flag token", "#TRUE#\r\n\"62\"\r\n", true},
        {"a number as the flag", "0\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        writeBytes(folder.file("n.arh"), c.bytes);
        ArchingDocument doc;
        // ExtendOnDisk is the mode in which the reader may write, so an unchanged file here means
        // that the flag was judged before anything was appended.
        const ReadReport report =
            readArchingFile(doc, folder.file("n.arh"), ShortFile::ExtendOnDisk);
        EXPECT_EQ(report.filled(), c.design);
        if (c.design) {
            // Growth is enough here; the exact number of added lines is checked for the older
            // layouts elsewhere.
            EXPECT_GT(readBytes(folder.file("n.arh")).size(), c.bytes.size());
        } else {
            EXPECT_EQ(report.message, "error is  13 Type mismatch");
            EXPECT_EQ(readBytes(folder.file("n.arh")), c.bytes);
        }
    }
}

// The command line reads an older layout exactly as the window does, without touching it.
TEST(ArchingFile, OlderLayoutLeftAsItIsReadsAsIfExtended) {
    std::vector<std::string> items49 = workedItems();
    items49.resize(49);
    std::vector<std::string> items10 = workedItems();
    items10.resize(10);
    std::string noFinalLineEnd = lines(items42());
    // Removes the final CR LF, so the last item is ended by the end of the file instead of a line
    // end.
    noFinalLineEnd.resize(noFinalLineEnd.size() - 2);
    for (const std::string& bytes :
         {lines(items42()), lines(items49), lines(items10), noFinalLineEnd}) {
        TempFolder folder;
        writeBytes(folder.file("kept.arh"), bytes);
        writeBytes(folder.file("grown.arh"), bytes);
        // Both documents need the same primed texts, since fields lacking in a layout keep what
        // they held before the read.
        ArchingDocument kept = primedDocument();
        ArchingDocument grown = primedDocument();
        const ReadReport keptReport =
            readArchingFile(kept, folder.file("kept.arh"), ShortFile::LeaveAsIs);
        const ReadReport grownReport =
            readArchingFile(grown, folder.file("grown.arh"), ShortFile::ExtendOnDisk);
        EXPECT_EQ(readBytes(folder.file("kept.arh")), bytes);
        EXPECT_NE(readBytes(folder.file("grown.arh")), bytes);
        // The ten-item file counts as filled too, although its stations do not rise: filled() and
        // stationsRise answer separate questions, and a caller must look at both.
        EXPECT_TRUE(keptReport.filled());
        EXPECT_EQ(keptReport.stationsRise, grownReport.stationsRise);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            EXPECT_EQ(kept.row(slot).values, grown.row(slot).values) << slot;
        }
        for (int f = 0; f < kFieldCount; ++f) {
            EXPECT_EQ(kept.text(static_cast<Field>(f)), grown.text(static_cast<Field>(f))) << f;
        }
        EXPECT_EQ(kept.extraDraft().values, grown.extraDraft().values);
    }
}

TEST(ArchingFile, ShortFileWithoutFinalLineEndStillReadsByItsCount) {
    // A 53-item file whose last line has no CR LF gains only 53 items on disk; its 54th item
    // must still read as an empty slope rather than as the end of a damaged file.
    std::vector<std::string> items = workedItems();
    items.resize(53);
    std::string bytes = lines(items);
    // Cuts the last CR LF. The one line end then added for the 54th item merely closes item 53,
    // which is why the file on disk still holds 53 items.
    bytes.resize(bytes.size() - 2);
    TempFolder folder;
    writeBytes(folder.file("s.arh"), bytes);
    ArchingDocument doc;
    // Emptied so that the default ".5" shows that the missing 54th item was read as an empty
    // slope.
    doc.setText(Field::SlopeUpperBout, "");
    ScriptedDialogs dialogs;
    openArchingFile(doc, folder.file("s.arh"), dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readBytes(folder.file("s.arh")), bytes + "\r\n");
    EXPECT_EQ(doc.text(Field::DesignTitle), "Sample");
    EXPECT_EQ(doc.text(Field::SlopeUpperCorner), ".5");
    EXPECT_EQ(doc.text(Field::SlopeUpperBout), ".5");

    // The last item is a quote that never closes: it ends where the file ended, and the line
    // ends added behind it do not join it.
    items = items42();
    // An opening quote without its partner would normally take in what follows. The expected "3"
    // shows that the line ends appended to the file stay out of the text.
    items.back() = "\"3";
    bytes = lines(items);
    bytes.resize(bytes.size() - 2);
    writeBytes(folder.file("q.arh"), bytes);
    openArchingFile(doc, folder.file("q.arh"), dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(doc.text(Field::LowerBoutShape), "3");
}

TEST(ArchingFile, TenItemFileEmptiesMostFieldsAndFailsTheStationCheck) {
    std::vector<std::string> items = workedItems();
    items.resize(10);
    TempFolder folder;
    writeBytes(folder.file("t.arh"), lines(items));
    ArchingDocument doc = primedDocument();
    ScriptedDialogs dialogs;
    openArchingFile(doc, folder.file("t.arh"), dialogs);
    // 54 - 10 = 44 lines are added, at two bytes each, so the file grows by 88 bytes.
    EXPECT_EQ(readBytes(folder.file("t.arh")).size(), lines(items).size() + 44 * 2);
    EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "62");
    // By the 42-item layout items 8 to 10 are the lower corner's first three values.
    EXPECT_EQ(doc.row(1).text(Column::ArchPosition), "1");
    // The items come from the seven-value layout but are read as six-value stations. The lower
    // bout's shape factor "1" therefore lands as the lower corner's position, and the real
    // position 120 slips into its height.
    EXPECT_EQ(doc.row(1).text(Column::ArchHeight), "120");
    EXPECT_EQ(doc.row(1).text(Column::ArchWidth), "15");
    EXPECT_EQ(doc.row(1).text(Column::EdgeLength), "");
    EXPECT_EQ(doc.text(Field::DesignTitle), "");
    EXPECT_EQ(doc.text(Field::LowerBoutShape), "2");
    // The positions begin 62, 1 and so fail the check. The message is a warning after the fact:
    // the values read stay in the document.
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kStationsOutOfOrderMessage});
    EXPECT_EQ(dialogs.reveals, 1);
}

TEST(ArchingFile, EqualStationsAreReportedAndKept) {
    std::vector<std::string> items = workedItems();
    // Index 8 follows the flag at index 0 and the lower bout's seven values at 1 to 7.
    items[8] = "\"62\"";  // the lower corner at the lower bout's position
    TempFolder folder;
    writeBytes(folder.file("e.arh"), lines(items));
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, folder.file("e.arh"), dialogs);
    // The positions must rise strictly, so 62 followed by 62 is reported. The file is still loaded
    // in full, and the document is revealed once.
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kStationsOutOfOrderMessage});
    EXPECT_EQ(dialogs.reveals, 1);
    EXPECT_EQ(doc.row(1).text(Column::ArchPosition), "62");
    EXPECT_EQ(doc.text(Field::DesignTitle), "Sample");
}

TEST(ArchingFile, FlagAcceptsBooleanWordsAndNumbers) {
    const struct {
        const char* item;
        bool present;
    } cases[] = {
        {"#TRUE#", true}, {"#FALSE#", false},   {"true", true}, {"False", false},
        {"0", false},     {"-1", true},         {"2.5", true},  {"\"#TRUE#\"", true},
        {"0.0e3", false}, {"#FALSE#  ", false},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        std::vector<std::string> items = workedItems();
        // Just the flag changes while the other 53 items stay valid, so the result depends on this
        // item alone. Any nonzero number counts as true, and "0.0e3" is zero despite its exponent.
        // Quotes around the flag and blanks after it are accepted.
        items[0] = c.item;
        writeBytes(folder.file("f.arh"), lines(items));
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        openArchingFile(doc, folder.file("f.arh"), dialogs);
        EXPECT_TRUE(dialogs.messages.empty()) << c.item;
        EXPECT_EQ(doc.extraArchPresent(), c.present) << c.item;
    }
    // Anything but a whole number is a type mismatch: an exponent needs digits, and nothing
    // may follow the number.
    for (const char* item : {"1e", "1e+", "2.5x", ".", "+", "1 2", "TRUEX", "0x1"}) {
        std::vector<std::string> items = workedItems();
        items[0] = item;
        writeBytes(folder.file("f.arh"), lines(items));
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        openArchingFile(doc, folder.file("f.arh"), dialogs);
        // The text is compared exactly, down to the two blanks before the error number.
        EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"error is  13 Type mismatch"})
            << item;
    }
}

TEST(ArchingFile, FailuresGiveTheirMessagesAndKeepTheDocument) {
    TempFolder folder;
    const ArchingDocument before = primedDocument();
    // Compares a sample instead of the whole design: row 0, the title and one slope. The first and
    // last were primed with "7", so a read that stored or cleared values before failing would
    // show.
    auto unchanged = [&before](const ArchingDocument& doc) {
        return doc.row(0).values == before.row(0).values &&
               doc.text(Field::DesignTitle) == before.text(Field::DesignTitle) &&
               doc.text(Field::SlopeCBout) == before.text(Field::SlopeCBout);
    };
    std::string manyItems;
    // The first item is "1", which is valid as a flag, so this input gets past the type check and
    // fails on the number of items.
    for (int i = 0; i < 1'000'000; ++i) {
        manyItems += "1,";
    }
    // The first two cases have 54 items, so nothing but the flag is at fault. The third is short
    // as well, and must still be refused without being extended: grows is false in all five.
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
        bool grows;
    } cases[] = {
        {"empty item 1", "\r\n" + lines(std::vector<std::string>(53, "\"1\"")),
         "error is  13 Type mismatch", false},
        {"a word for item 1", "yes\r\n" + lines(std::vector<std::string>(53, "\"1\"")),
         "error is  13 Type mismatch", false},
        {"a short file with a bad flag", "maybe\r\n\"62\"\r\n", "error is  13 Type mismatch",
         false},
        {"32,768 items", std::string(32768 * 2, ',').replace(0, 1, "#TRUE#"),
         "error is  6 Overflow", false},
        {"a million items", manyItems, "error is  6 Overflow", false},
    };
    for (const auto& c : cases) {
        writeBytes(folder.file("bad.arh"), c.bytes);
        ArchingDocument doc = primedDocument();
        ScriptedDialogs dialogs;
        openArchingFile(doc, folder.file("bad.arh"), dialogs);
        // Comparing the whole list also proves that a failure brings up one message and no second
        // one after it.
        EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_TRUE(unchanged(doc)) << c.name;
        EXPECT_EQ(readBytes(folder.file("bad.arh")).size() > c.bytes.size(), c.grows) << c.name;
    }

    ArchingDocument doc = primedDocument();
    ScriptedDialogs dialogs;
    const std::string missing = folder.file("nowhere.arh");
    openArchingFile(doc, missing, dialogs);
    // A missing file has a message of its own, without the "error is" prefix and number of the
    // other failures.
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{missing + " not found"});
    EXPECT_EQ(dialogs.messages[0].title, kProgramTitle);
    EXPECT_TRUE(unchanged(doc));
    // The failed open must not leave a new, empty file under the name.
    EXPECT_FALSE(fs::exists(missing));
}

TEST(ArchingFile, EmptyFileClearsTheDocumentAndStaysEmpty) {
    // A file of nothing but blanks is treated like one of no bytes.
    for (const char* bytes : {"", "   "}) {
        TempFolder folder;
        writeBytes(folder.file("empty.arh"), bytes);
        ArchingDocument doc = primedDocument();
        ScriptedDialogs dialogs;
        openArchingFile(doc, folder.file("empty.arh"), dialogs);
        EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kIncompatibleFileMessage});
        // Unlike the failures that keep the document, an empty file clears it, so the primed
        // positions are gone and the shape factors are back at "1".
        EXPECT_EQ(doc.text(Field::DesignTitle), "No Data Present");
        EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "");
        EXPECT_EQ(doc.row(0).text(Column::ShapeFactor), "1");
        EXPECT_EQ(doc.text(Field::SlopeCBout), "7");  // the slopes are not cleared
        EXPECT_EQ(readBytes(folder.file("empty.arh")), bytes);
    }
}

// A pipe blocked the reader for ever and /dev/zero fed it without end; a folder ended silently.
TEST(ArchingFile, WhatIsNotARegularFileIsNamedAndNeverRead) {
    TempFolder folder;
    fs::create_directory(folder.path() / "adir");
    struct Case {
        std::string path;
        std::string kind;
    };
    // The folder is the one case available on every platform; the others are added below where the
    // system has them.
    std::vector<Case> cases = {{folder.file("adir"), "a folder"}};
#ifndef _WIN32
    ASSERT_TRUE(test::makeFifo(folder.file("pipe.arh")));
    // The link is followed, so the message names the kind of its target: "a pipe", not a link.
    fs::create_symlink(folder.path() / "pipe.arh", folder.path() / "link.arh");
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder.file("s.arh");
    // The length must be strictly smaller, which leaves a byte for the terminating zero. copy()
    // does not write one; it comes from the address having been zeroed by its braces.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's entry in the folder. No call to listen is needed, since
    // the reader has only to recognise the kind of file.
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    cases.insert(cases.end(), {{folder.file("pipe.arh"), "a pipe"},
                               {folder.file("link.arh"), "a pipe"},
                               {socketPath, "a socket"},
                               {"/dev/zero", "a device"},
                               {"/dev/null", "a device"}});
#endif
    for (const auto& c : cases) {
        ArchingDocument doc = primedDocument();
        ScriptedDialogs dialogs;
        openArchingFile(doc, c.path, dialogs);
        EXPECT_EQ(
            dialogs.messageTexts(),
            std::vector<std::string>{"error is  52 " + c.path + " is " + c.kind + ", not a file"});
        // The primed "7" shows that the refusal came before any value was stored.
        EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "7") << c.path;
    }
#ifdef _WIN32
    // Placed after the loop because GTEST_SKIP leaves the function: the folder has been checked by
    // then.
    GTEST_SKIP() << "the folder was tried; Windows has no FIFOs, sockets or device files";
#else
    close(listening);
#endif
}

TEST(ArchingFile, InaccessibleFileEndsTheReadSilently) {
    TempFolder folder;
    ArchingDocument doc = primedDocument();
    ScriptedDialogs dialogs;
    // File permissions do not bind every process, the superuser for one. The read would then
    // succeed, so the case is skipped.
    if (!test::readOnlyFilesHold()) {
        GTEST_SKIP() << "this process may write to a read-only file";
    }
    std::vector<std::string> items = workedItems();
    // The shortness matters: a 49-item file has to be extended, which means opening it for
    // writing. A full file is not extended and would not put the read-only permission to the test.
    items.resize(49);
    writeBytes(folder.file("ro.arh"), lines(items));
    fs::permissions(folder.file("ro.arh"), fs::perms::owner_read);
    openArchingFile(doc, folder.file("ro.arh"), dialogs);
    // This failure brings up no message at all, so the untouched document is the only sign that
    // the read ended early.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "7");
}

// The error writing the design to `path` ends in, or nothing when it was written.
std::optional<ErrorNumber> failedWrite(const ArchingDocument& doc, const std::string& path,
                                       const std::string& title) {
    // Only a FileError is turned into its number. Any other exception passes through and fails the
    // calling test.
    try {
        writeArchingFile(doc, path, title);
    } catch (const FileError& error) {
        return error.number();
    }
    return std::nullopt;
}

TEST(ArchingFile, FailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string path = folder.file("keep.arh");
    const std::string old = readBytes(fixture("worked_example.arh"));
    writeBytes(path, old);
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, path, dialogs);

    // A double quote cannot be stored: refused, naming the field, before anything is written.
    doc.setRowText(3, Column::ArchHeight, "14\"5");
    // The try block is used instead of EXPECT_THROW because the wording matters: the description
    // has to name both the row and the column. Row 3 is the upper corner, as there is no extra
    // row.
    try {
        writeArchingFile(doc, path, "Sample");
        ADD_FAILURE() << "a text with a double quote was written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.description(),
                  "Upper Corner Arch Height holds a double quote, which an arching file cannot "
                  "store");
    }
    // The title is checked as well, even though it is an argument and the document itself is a new
    // one.
    EXPECT_THROW(writeArchingFile(ArchingDocument(), path, "a \"b\""), FileError);

    // A character with no Windows-1252 byte became "?": refused the same way, naming the field.
    doc.setRowText(3, Column::ArchHeight, "14.5");
    // The first case has a bad title and a valid draft name, the second the reverse, so the
    // message can blame only one field. The draft name has three letters that cannot be stored,
    // and the message names the first.
    const struct {
        std::string title;
        std::string draftName;
        std::string message;
    } unstorable[] = {
        {"Omega \xCE\xA9", "Extra Arch",
         "Title holds \"\xCE\xA9\", which an arching file cannot store"},
        {"Sample", "\xD0\x94\xD0\xBC\xD0\xB8",
         "Extra Arch Name holds \"\xD0\x94\", which an arching file cannot store"},
    };
    for (const auto& c : unstorable) {
        doc.setDraftName(c.draftName);
        try {
            writeArchingFile(doc, path, c.title);
            ADD_FAILURE() << "a text outside Windows-1252 was written";
        } catch (const FileError& error) {
            EXPECT_EQ(error.description(), c.message);
        }
    }
    // Back to a storable name, or the writes below would be refused for this text and not for the
    // reason they are meant to test.
    doc.setDraftName("Extra Arch");
    // After all these refusals the target still has its old bytes and stands alone in the folder,
    // with no temporary file beside it.
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(test::namesIn(folder.path()), std::vector<std::string>{"keep.arh"});

    // A target that cannot be replaced (a folder in its place): the temporary file goes too.
    doc.setRowText(3, Column::ArchHeight, "14.5");
    // The folder holds another one, so it is not empty and cannot be replaced by a file. The write
    // gets as far as its temporary file before it fails.
    fs::create_directories(folder.path() / "taken.arh" / "inside");
    EXPECT_THROW(writeArchingFile(doc, folder.file("taken.arh"), "Sample"), FileError);
    EXPECT_EQ(test::namesIn(folder.path()), (std::vector<std::string>{"keep.arh", "taken.arh"}));

    // A file marked read-only is not replaced behind its owner's back.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(failedWrite(doc, path, "Other"), ErrorNumber::PermissionDenied)
        << "a read-only file was replaced";
    EXPECT_EQ(readBytes(path), old);
    // Makes the file writable again, so that the read-only folder further down is the one reason
    // left for a denial.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

    // A folder under a regular file does not exist.
    EXPECT_EQ(failedWrite(doc, path + "/sub.arh", "Sample"), ErrorNumber::PathNotFound)
        << "written under a regular file";

    // Kept for the end, since GTEST_SKIP leaves the function and would drop any check after it.
    if (!test::readOnlyFoldersHold()) {
        GTEST_SKIP() << "this process writes into a read-only folder";
    }
    // Read and execute permission still let the folder be listed and its files opened, so the old
    // bytes can be compared afterwards. Creating a file in it is what fails, even though the
    // target itself is writable.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(failedWrite(doc, path, "Other"), ErrorNumber::PermissionDenied)
        << "written into a read-only folder";
    EXPECT_EQ(readBytes(path), old);
}

}  // namespace
}  // namespace quorvel
