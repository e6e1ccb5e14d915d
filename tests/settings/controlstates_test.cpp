/*
 * Tests saving and restoring dialog control states through an INI file, using a fake dialog of
 * plain ControlValue objects plus one combo box subclass. A save is expected to write a
 * "SektionVorhanden" marker into the form's section and a "WroteSuccesful" marker into "Check". A
 * restore needs both markers before it touches any control. The tests also expect that the section
 * is the form name up to its first underscore, and that missing or unparsable values keep the
 * current ones. A restore of a good file refreshes a ".bak" copy, and a file that lost its marker
 * is replaced from that copy.
 */
#include "settings/controlstates.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

// An editable combo box: choosing an item puts its text into the edit part.
class ComboValue : public ControlValue {
public:
    // Giving the kind ComboBox makes a save store both the text key and an extra "I" index key for
    // this control.
    ComboValue(std::string name, std::vector<std::string> items)
        : ControlValue(std::move(name), ControlKind::ComboBox), m_items(std::move(items))
    {
    }
    void setIndex(long index) override
    {
        // The base class stores the index first, so index() reports it even when it matches no
        // item.
        ControlValue::setIndex(index);
        // A negative or too large index leaves the edit text as it was, for example setIndex(5)
        // with three items.
        if (index >= 0 && index < static_cast<long>(m_items.size()))
            setText(m_items[static_cast<std::size_t>(index)]);
    }

private:
    // Item texts by position, used only to fill the edit text when an index is chosen.
    std::vector<std::string> m_items;
};

// One control of every kind, with values that differ from a fresh control's.
struct Dialog {
    // Each control's name is also its key in the INI section.
    ControlValue number{"Anzahl", ControlKind::ValidateEdit};
    ControlValue edit{"Edit1", ControlKind::Edit};
    ControlValue labelled{"Titel", ControlKind::LabeledEdit};
    ControlValue path{"Ordner", ControlKind::PathEdit};
    ComboValue combo{"Auswahl", {"Proton", "Sojus", "Falcon"}};
    ControlValue check{"CheckBox1", ControlKind::CheckBox};
    ControlValue radio{"RadioGroup1", ControlKind::RadioGroup};
    ControlValue list{"ListBox1", ControlKind::ListBox};
    ControlValue checkList{"Nations", ControlKind::CheckListBox};
    ControlValue menu{"ShowGrid", ControlKind::MenuItem};
    ControlValue date{"Startdate", ControlKind::DateTimePicker};
    ControlValue track{"TrackBar1", ControlKind::TrackBar};
    // Memo controls are not saved: the expected key list leaves out "Memo1", and a restore keeps
    // the memo's text.
    ControlValue memo{"Memo1", ControlKind::Memo};

    // Three items, so fill() can check items 0 and 2 and a save writes "Nations0" to "Nations2".
    Dialog() { checkList.setItemCount(3); }
    void fill()
    {
        number.setNumber(12.5);
        edit.setText("Cosmos");
        // The leading and trailing blanks check that stored text keeps blanks at its ends.
        labelled.setText(" two words ");
        path.setText("/home/u/charts/");
        // Through ComboValue::setIndex this also sets the text to "Sojus", which the save stores
        // under "Auswahl".
        combo.setIndex(1);
        check.setChecked(true);
        radio.setIndex(2);
        list.setIndex(0);
        checkList.setItemChecked(0, true);
        checkList.setItemChecked(2, true);
        menu.setChecked(true);
        date.setNumber(21097.75);
        track.setIndex(7);
        memo.setText("never stored");
    }
    // The order of this list is the order of the keys in the saved section. The pointers refer to
    // this Dialog's members, so the list must not outlive it.
    ControlList controls()
    {
        return {&number, &edit,      &labelled, &path, &combo, &check, &radio,
                &list,   &checkList, &menu,     &date, &track, &memo};
    }
};

// Checks every value set by fill() except the memo, which the tests check on their own.
void expectFilled(const Dialog& d)
{
    EXPECT_EQ(d.number.number(), 12.5);
    EXPECT_EQ(d.edit.text(), "Cosmos");
    EXPECT_EQ(d.labelled.text(), " two words ");
    EXPECT_EQ(d.path.text(), "/home/u/charts/");
    EXPECT_EQ(d.combo.index(), 1);
    EXPECT_EQ(d.combo.text(), "Sojus");
    EXPECT_TRUE(d.check.checked());
    EXPECT_EQ(d.radio.index(), 2);
    EXPECT_EQ(d.list.index(), 0);
    EXPECT_TRUE(d.checkList.itemChecked(0));
    EXPECT_FALSE(d.checkList.itemChecked(1));
    EXPECT_TRUE(d.checkList.itemChecked(2));
    EXPECT_TRUE(d.menu.checked());
    EXPECT_EQ(d.date.number(), 21097.75);
    EXPECT_EQ(d.track.index(), 7);
}

} // namespace

TEST(ControlStates, SectionIsTheNameBeforeTheFirstUnderscore)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SelectionForm", "SelectionForm"}, {"Form_1", "Form"}, {"_x", ""}, {"a_b_c", "a"}, {"", ""},
        {"Schritt3", "Schritt3"},
    };
    // "Form_1" gives "Form", "a_b_c" gives "a" because only the first underscore counts, and "_x"
    // gives an empty section.
    for (const auto& [name, section] : cases)
        EXPECT_EQ(controlSection(name), section) << name;
}

TEST(ControlStates, WritesEveryKindAndReadsItBack)
{
    test::TempDir dir;
    const fs::path file = dir / "skyledger.ini";
    // The file already holds another section, so the test can show that a save keeps unrelated
    // content.
    writeFileAtomic(file, "[Einstellungen]\r\nColorone=255\r\n");
    Dialog saved;
    saved.fill();
    // The name carries the suffix "_1", but the values land in section "SelectionForm".
    ASSERT_TRUE(saveControlStates(saved.controls(), file, "SelectionForm_1"));

    const IniFile ini(file);
    EXPECT_EQ(ini.value("Einstellungen", "Colorone"), "255");
    EXPECT_EQ(ini.value("Check", "WroteSuccesful"), "1");
    // The marker comes first, then one key per control in list order. The combo adds "AuswahlI"
    // after its text, the check list adds its item count followed by one key per item, and there
    // is no "Memo1".
    EXPECT_EQ(ini.keys("SelectionForm"),
              (std::vector<std::string>{"SektionVorhanden", "Anzahl", "Edit1", "Titel", "Ordner", "Auswahl", "AuswahlI",
                                        "CheckBox1", "RadioGroup1", "ListBox1", "Nations", "Nations0", "Nations1",
                                        "Nations2", "ShowGrid", "Startdate", "TrackBar1"}));
    EXPECT_EQ(ini.value("SelectionForm", "SektionVorhanden"), "1");
    EXPECT_EQ(ini.value("SelectionForm", "Anzahl"), "12.5");
    EXPECT_EQ(ini.value("SelectionForm", "Auswahl"), "Sojus");
    EXPECT_EQ(ini.value("SelectionForm", "AuswahlI"), "1");
    // The check list's count is stored as its own key; "Nations1" is "0" because item 1 was never
    // checked.
    EXPECT_EQ(ini.value("SelectionForm", "Nations"), "3");
    EXPECT_EQ(ini.value("SelectionForm", "Nations1"), "0");
    EXPECT_EQ(ini.value("SelectionForm", "Startdate"), "21097.75");

    Dialog restored;
    // Set before the restore, to show that a restore leaves a memo's text alone.
    restored.memo.setText("designed");
    // The restore is given the bare section name, while the save above was given the name with its
    // suffix.
    EXPECT_TRUE(restoreControlStates(restored.controls(), file, "SelectionForm"));
    expectFilled(restored);
    EXPECT_EQ(restored.memo.text(), "designed");
}

TEST(ControlStates, MissingAndBadValuesKeepTheCurrentOnes)
{
    test::TempDir dir;
    const fs::path file = dir / "skyledger.ini";
    // Each stored value fails to parse: a list for a number, "yes" for a flag, an empty index, "x"
    // for a combo index, and a word for a date. Keys such as "Edit1" are missing altogether.
    writeFileAtomic(file, "[Check]\nWroteSuccesful=1\n[SelectionForm]\nSektionVorhanden=1\n"
                          "Anzahl=1,2,3\nCheckBox1=yes\nRadioGroup1=\nAuswahlI=x\nStartdate=gestern\n");
    Dialog d;
    d.fill();
    // The restore still reports success because both markers are present.
    EXPECT_TRUE(restoreControlStates(d.controls(), file, "SelectionForm"));
    expectFilled(d);
}

TEST(ControlStates, CheckListRestoresTheItemsBothHave)
{
    struct Case {
        const char* stored;
        std::vector<bool> expected;
    };
    // The control has five items. A stored count of 7 restores all five. A count of 3 restores
    // items 0 to 2, so L3 and L4 are ignored. A count of -1 restores none. With no count key, the
    // current five are used.
    const Case cases[] = {
        {"L=7\nL0=1\nL1=1\nL2=1\nL3=1\nL4=1\nL5=1\nL6=1\n", {true, true, true, true, true}},
        {"L=3\nL0=1\nL1=1\nL2=1\nL3=1\nL4=1\n", {true, true, true, false, false}},
        {"L=-1\nL0=1\n", {false, false, false, false, false}},
        {"L0=1\nL4=1\n", {true, false, false, false, true}}, // no count: the current one
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const fs::path file = dir / "s.ini";
        writeFileAtomic(file, "[Check]\nWroteSuccesful=1\n[F]\nSektionVorhanden=1\n" + std::string(c.stored));
        ControlValue list("L", ControlKind::CheckListBox);
        list.setItemCount(5);
        EXPECT_TRUE(restoreControlStates({&list}, file, "F"));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list.itemChecked(i), c.expected[static_cast<std::size_t>(i)]) << c.stored << " item " << i;
    }
}

TEST(ControlStates, ComboBoxTakesTheIndexThenTheText)
{
    test::TempDir dir;
    const fs::path file = dir / "s.ini";
    // The index key "CI" chooses item "c", yet the stored text must win.
    writeFileAtomic(file, "[Check]\nWroteSuccesful=1\n[F]\nSektionVorhanden=1\nC=typed by hand\nCI=2\n");
    ComboValue combo("C", {"a", "b", "c"});
    EXPECT_TRUE(restoreControlStates({&combo}, file, "F"));
    // The restore applies the index before the text, so setIndex(2) first writes "c" and the text
    // key then overwrites it.
    EXPECT_EQ(combo.index(), 2);
    EXPECT_EQ(combo.text(), "typed by hand");
}

TEST(ControlStates, LabelledEditHasOneKey)
{
    test::TempDir dir;
    const fs::path file = dir / "s.ini";
    ControlValue edit("LabeledEdit1", ControlKind::LabeledEdit);
    edit.setText("abc");
    ASSERT_TRUE(saveControlStates({&edit}, file, "F"));
    // The exact bytes show the file layout: CRLF line ends, the marker first, one key for the
    // labelled edit, a blank line between sections, and "Check" appended last when the file is
    // new.
    EXPECT_EQ(readFileBytes(file),
              "[F]\r\nSektionVorhanden=1\r\nLabeledEdit1=abc\r\n\r\n[Check]\r\nWroteSuccesful=1\r\n");
    edit.setText("");
    EXPECT_TRUE(restoreControlStates({&edit}, file, "F"));
    EXPECT_EQ(edit.text(), "abc");
}

TEST(ControlStates, BackupIsRefreshedAndBroughtBackWithoutTheMarker)
{
    test::TempDir dir;
    const fs::path file = dir / "skyledger.ini";
    const fs::path backup = dir / "skyledger.bak";
    ControlValue check("CheckBox1", ControlKind::CheckBox);
    check.setChecked(true);
    ASSERT_TRUE(saveControlStates({&check}, file, "F"));
    // A save alone makes no backup.
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_TRUE(restoreControlStates({&check}, file, "F"));
    // A successful restore copies the good file byte for byte to the ".bak" file.
    EXPECT_EQ(readFileBytes(backup), readFileBytes(file));
    const std::string good = readFileBytes(file);

    // A later state, then the "Check" section deleted by hand.
    check.setChecked(false);
    ASSERT_TRUE(saveControlStates({&check}, file, "F"));
    IniFile ini(file);
    ini.eraseSection("Check");
    ini.save();

    // The file lacks its "Check" section, so the restore takes the backup. It restores the checked
    // state saved earlier and writes the backup's bytes back over the file.
    EXPECT_TRUE(restoreControlStates({&check}, file, "F"));
    EXPECT_TRUE(check.checked());
    EXPECT_EQ(readFileBytes(file), good);
}

TEST(ControlStates, NothingStoredLeavesTheControlsAlone)
{
    test::TempDir dir;
    Dialog d;
    d.fill();
    // A missing file makes the restore return false, and it creates neither the file nor a backup.
    EXPECT_FALSE(restoreControlStates(d.controls(), dir / "missing.ini", "SelectionForm"));
    expectFilled(d);
    EXPECT_FALSE(fs::exists(dir / "missing.ini"));
    EXPECT_FALSE(fs::exists(dir / "missing.bak"));

    // Marker present, section not.
    const fs::path file = dir / "s.ini";
    writeFileAtomic(file, "[Check]\nWroteSuccesful=1\n[SelectionForm]\nEdit1=x\n");
    // Without "SektionVorhanden" in the form's section, the restore reports failure even though
    // "Check" is present.
    EXPECT_FALSE(restoreControlStates(d.controls(), file, "SelectionForm"));
    expectFilled(d);

    // A file that cannot be read is no damaged file: the backup stays where it is.
    const fs::path loop = dir / "loop.ini";
    // A symlink that points to itself cannot be read. It must not count as a damaged file, so
    // "loop.bak" is not brought back and the link survives.
    fs::create_symlink("loop.ini", loop);
    writeFileAtomic(dir / "loop.bak", "[Check]\nWroteSuccesful=1\n[SelectionForm]\nSektionVorhanden=1\nEdit1=x\n");
    EXPECT_FALSE(restoreControlStates(d.controls(), loop, "SelectionForm"));
    expectFilled(d);
    EXPECT_TRUE(fs::is_symlink(loop));
}

TEST(ControlStates, FailedSaveIsSilent)
{
    test::TempDir dir;
    writeFileAtomic(dir / "file", "x");
    Dialog d;
    d.fill();
    // The target lies below a regular file, so no folder can be made. The save returns false
    // instead of throwing and leaves the controls as they were.
    EXPECT_FALSE(saveControlStates(d.controls(), dir / "file" / "s.ini", "F"));
    expectFilled(d);
}
