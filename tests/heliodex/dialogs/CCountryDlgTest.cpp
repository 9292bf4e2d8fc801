#include "CCountryDlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CItems.h"
#include "FileErrorMessage.h"
#include "FileNameText.h"
#include "Folders.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

const char kTokyo[] = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";
const char kOsaka[] = "日本-大阪           ,34  ,41  ,135 ,31  ,0.0  ,34.9 ,26.7 ,0  ,\r\n";
const char kSapporo[] = "日本-札幌           ,43  ,4   ,141 ,20  ,0.0  ,30.7 ,24.3 ,1  ,\r\n";

std::string Contents(const CString& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const CString& path, const std::string& text)
{
    std::ofstream(platform::NativePath(path), std::ios::binary) << text;
}

// A location file in a fresh current folder and the editor opened on it.
struct Editor {
    TempFolder folder;
    CString file;
    CCountryDlg dlg;
    explicit Editor(const std::string& contents)
    {
        file = folder.File("countrydata.cty");
        WriteText(file, contents);
        dlg.OnInitDialog();
    }
    void Type(int id, const char* text) { dlg.SetDlgItemText(id, text); }
};

TEST(CountryDlg, OpeningListsTheFileInOrder)
{
    Editor e(std::string(kTokyo) + kOsaka);
    EXPECT_EQ(e.dlg.m_nIndex, -1);
    EXPECT_EQ(e.dlg.m_cmbCountry.GetCount(), 2);
    CString name;
    e.dlg.m_cmbCountry.GetLBText(1, name);
    EXPECT_EQ(name, "日本-大阪");
    EXPECT_EQ(e.dlg.GetDlgItemText(CCountryDlg::IDC_COUNT), "2");
    EXPECT_FALSE(e.dlg.m_btnDelete.IsWindowEnabled());
}

TEST(CountryDlg, PickingFillsTheFieldsAndEnablesDelete)
{
    Editor e(std::string(kTokyo) + kSapporo);
    e.dlg.m_dOaRh = 55.0;
    e.dlg.m_cmbCountry.Choose(1);
    EXPECT_EQ(e.dlg.m_nIndex, 1);
    EXPECT_EQ(e.dlg.m_strCountry, "日本-札幌");
    EXPECT_EQ(e.dlg.m_nIdod, 43);
    EXPECT_EQ(e.dlg.m_nIdof, 4);
    EXPECT_EQ(e.dlg.m_dOaWb, 24.3);
    EXPECT_EQ(e.dlg.m_nZone, 1u);
    EXPECT_EQ(e.dlg.m_dOaRh, 55.0);
    EXPECT_EQ(e.dlg.GetDlgItemText(CCountryDlg::IDC_OADB), "30.7");
    EXPECT_TRUE(e.dlg.m_btnDelete.IsWindowEnabled());
}

TEST(CountryDlg, ChangingAPickedRecordRewritesOnlyThatRecord)
{
    Editor e(std::string(kTokyo) + kOsaka + kSapporo);
    e.dlg.m_cmbCountry.Choose(1);
    e.Type(CCountryDlg::IDC_OADB, "35.5");
    ScriptedFileDialog files;
    files.Answer(IDOK, e.file);
    e.dlg.ClickButton(IDOK);
    EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
    const std::string after = Contents(e.file);
    ASSERT_EQ(after.size(), 3u * 65u);
    EXPECT_EQ(after.substr(0, 65), kTokyo);
    EXPECT_EQ(after.substr(65, 65), "日本-大阪           ,34  ,41  ,135 ,31  ,0.0  ,35.5 ,26.7 ,0  ,\r\n");
    EXPECT_EQ(after.substr(130), kSapporo);
}

TEST(CountryDlg, EveryFailedStepOfAnEditKeepsTheFileAndIsReported)
{
    Editor e(std::string(kTokyo) + kOsaka + kSapporo);
    ExpectEveryFaultKeepsTheFile(e.file, [&] {
        CCountryDlg dlg;
        dlg.OnInitDialog();
        dlg.m_cmbCountry.Choose(1);
        dlg.SetDlgItemText(CCountryDlg::IDC_OADB, "35.5");
        ScriptedFileDialog files;
        files.Answer(IDOK, e.file);
        dlg.ClickButton(IDOK);
    });
}

// The question says what is done: a file with places gets one more, an empty one its first.
TEST(CountryDlg, ANewPlaceIsAppendedAfterTheQuestion)
{
    const std::string naha = "日本-那覇           ,26  ,0   ,0   ,0   ,0.0  ,32.9 ,0.0  ,0  ,\r\n";
    const struct {
        std::string before;
        const char* question;
    } cases[] = {
        {kTokyo, "国データファイルに「日本-那覇」を追加します。"},
        {"", "国データファイルを新規に作成します。"},
    };
    for (const auto& c : cases) {
        Editor e(c.before);
        e.Type(CCountryDlg::IDC_COUNTRY_COMBO, "日本-那覇");
        e.Type(CCountryDlg::IDC_IDOD, "26");
        e.Type(CCountryDlg::IDC_OADB, "32.9");
        ScriptedMessageBox box;
        box.Expect(c.question, IDOK, MB_OKCANCEL);
        ScriptedFileDialog files;
        files.Answer(IDOK, e.file);
        e.dlg.ClickButton(IDOK);
        EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
        EXPECT_EQ(Contents(e.file), c.before + naha);
    }
}

// A name already in the file is not added a second time: the user is asked whether to replace
// that place, which is then changed where it stands; no means the dialog stays open. A picked
// place cannot take the name of another.
TEST(CountryDlg, ANameAlreadyInTheFileReplacesThatPlaceOrIsRefused)
{
    const std::string tokyo2 = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,35.5 ,27.0 ,0  ,\r\n";
    {
        Editor e(std::string(kTokyo) + kOsaka);
        e.Type(CCountryDlg::IDC_COUNTRY_COMBO, "日本-東京");
        e.Type(CCountryDlg::IDC_IDOD, "35");
        e.Type(CCountryDlg::IDC_IDOF, "41");
        e.Type(CCountryDlg::IDC_KEIDOD, "139");
        e.Type(CCountryDlg::IDC_KEIDOF, "46");
        e.Type(CCountryDlg::IDC_OADB, "35.5");
        e.Type(CCountryDlg::IDC_OAWB, "27.0");
        ScriptedMessageBox box;
        box.Expect("「日本-東京」は既に登録されています。登録済みのデータを置き換えますか？", IDCANCEL, MB_OKCANCEL);
        e.dlg.ClickButton(IDOK);
        EXPECT_FALSE(e.dlg.IsEnded());
        EXPECT_EQ(Contents(e.file), std::string(kTokyo) + kOsaka);
        box.Expect("「日本-東京」は既に登録されています。登録済みのデータを置き換えますか？", IDOK, MB_OKCANCEL);
        ScriptedFileDialog files;
        files.Answer(IDOK, e.file);
        e.dlg.ClickButton(IDOK);
        EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
        EXPECT_EQ(Contents(e.file), tokyo2 + kOsaka);
    }
    {
        Editor e(std::string(kTokyo) + kOsaka);
        e.dlg.m_cmbCountry.Choose(1);
        e.Type(CCountryDlg::IDC_COUNTRY_COMBO, "日本-東京");
        ScriptedMessageBox box;
        box.Expect("「日本-東京」は既に登録されています。別の名前を入力してください。");
        e.dlg.ClickButton(IDOK);
        EXPECT_FALSE(e.dlg.IsEnded());
        EXPECT_EQ(Contents(e.file), std::string(kTokyo) + kOsaka);
    }
}

// Records are written in place, so a file that is not whole 65-byte records (line ends of LF
// alone, a record wider than its bytes, a stray tail) is listed by its lines but never written;
// nor is a file changed since it was read, where the picked index may now be another place.
TEST(CountryDlg, AFileNotReadAsRecordsIsNeverWritten)
{
    auto lf = [](std::string record) { return record.substr(0, 63) + "\n"; };
    const std::string lfOnly = lf(kTokyo) + lf(kOsaka) + lf(kSapporo);
    const std::string wide = std::string(kTokyo) + "日本-大阪           ,34  ,41  ,135 ,31  ,0.0  ,1134.9,26.7 ,0  ,\r\n" + kSapporo;
    const std::string tail = std::string(kTokyo) + kOsaka + kSapporo + "\r\n";
    const char kNotRecords[] =
        "「countrydata.cty」は国データファイルの形式（1 件 65 バイト、CR LF 区切り）ではないため、書き込みませんでした。";
    const char kNotDeleted[] = "国データファイルに書き込めなかったため、データは削除されていません。";
    for (const std::string& contents : {lfOnly, wide, tail}) {
        for (const char* action : {"edit", "append", "delete"}) {
            SCOPED_TRACE(action);
            Editor e(contents);
            ASSERT_EQ(e.dlg.m_cmbCountry.GetCount(), 3);
            CString name;
            e.dlg.m_cmbCountry.GetLBText(2, name);
            EXPECT_EQ(name, "日本-札幌");
            ScriptedMessageBox box;
            ScriptedFileDialog files;
            files.Answer(IDOK, e.file);
            if (std::string(action) == "delete") {
                e.dlg.m_cmbCountry.Choose(1);
                box.Expect(std::string(kNotRecords) + "\n" + kNotDeleted);
                e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
                EXPECT_EQ(e.dlg.m_cmbCountry.GetCount(), 3);
            } else if (std::string(action) == "edit") {
                e.dlg.m_cmbCountry.Choose(1);
                e.Type(CCountryDlg::IDC_OADB, "35.5");
                box.Expect(kNotRecords);
                e.dlg.ClickButton(IDOK);
            } else {
                e.Type(CCountryDlg::IDC_COUNTRY_COMBO, "日本-那覇");
                box.Expect("国データファイルに「日本-那覇」を追加します。", IDOK, MB_OKCANCEL);
                box.Expect(kNotRecords);
                e.dlg.ClickButton(IDOK);
            }
            EXPECT_EQ(box.Remaining(), 0);
            EXPECT_EQ(Contents(e.file), contents);
        }
    }
    // Changed by another program after the dialog read it.
    for (const char* action : {"edit", "delete"}) {
        SCOPED_TRACE(action);
        Editor e(std::string(kTokyo) + kOsaka + kSapporo);
        e.dlg.m_cmbCountry.Choose(1);
        const std::string changed = std::string(kOsaka) + kSapporo;
        WriteText(e.file, changed);
        ScriptedMessageBox box;
        ScriptedFileDialog files;
        files.Answer(IDOK, e.file);
        const std::string refused = "「countrydata.cty」は読み込んだ後に変更されたため、書き込みませんでした。開き直してください。";
        if (std::string(action) == "delete") {
            box.Expect(refused + "\n" + kNotDeleted);
            e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
        } else {
            box.Expect(refused);
            e.dlg.ClickButton(IDOK);
        }
        EXPECT_EQ(box.Remaining(), 0);
        EXPECT_EQ(Contents(e.file), changed);
    }
}

TEST(CountryDlg, CancelAtTheQuestionEndsWithOkAndLeavesTheFile)
{
    Editor e(kTokyo);
    e.Type(CCountryDlg::IDC_COUNTRY_COMBO, "日本-那覇");
    ScriptedMessageBox box;
    box.Expect("国データファイルに「日本-那覇」を追加します。", IDCANCEL, MB_OKCANCEL);
    e.dlg.ClickButton(IDOK);
    EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
    EXPECT_EQ(Contents(e.file), kTokyo);
}

TEST(CountryDlg, ValuesThatDoNotFitTheirColumnsAreRefused)
{
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {CCountryDlg::IDC_COUNTRY_COMBO, "", "データが入力されていません。"},
        // Blanks of either width are no name: read back, the record would name no place.
        {CCountryDlg::IDC_COUNTRY_COMBO, "   ", "データが入力されていません。"},
        {CCountryDlg::IDC_COUNTRY_COMBO, "　 　", "データが入力されていません。"},
        {CCountryDlg::IDC_COUNTRY_COMBO, "1234567890123456789", "地点名は半角 18 文字（全角 9 文字）以内で入力してください。"},
        // Nine full-width characters and a hyphen are 19 bytes: the message gives both limits.
        {CCountryDlg::IDC_COUNTRY_COMBO, "日本-石垣島竹富町西", "地点名は半角 18 文字（全角 9 文字）以内で入力してください。"},
        {CCountryDlg::IDC_IDOD, "12345", "-90 から 90 までの整数を入力してください。"},
        {CCountryDlg::IDC_IDOD, "95", "-90 から 90 までの整数を入力してください。"},
        {CCountryDlg::IDC_KEIDOD, "-181", "-180 から 180 までの整数を入力してください。"},
        {CCountryDlg::IDC_KEIDOF, "-1000", "0 から 59 までの整数を入力してください。"},
        {CCountryDlg::IDC_IDOF, "60", "0 から 59 までの整数を入力してください。"},
        {CCountryDlg::IDC_OADB, "1000", "-50 から 60 までの数値を入力してください。"},
        {CCountryDlg::IDC_OADB, "60.1", "-50 から 60 までの数値を入力してください。"},
        {CCountryDlg::IDC_OAWB, "-50.1", "-50 から 60 までの数値を入力してください。"},
        {CCountryDlg::IDC_TIMEDIFF, "-100", "-24 から 24 までの数値を入力してください。"},
        {CCountryDlg::IDC_TIMEDIFF, "24.5", "-24 から 24 までの数値を入力してください。"},
        // Only a finite decimal number, whatever else the C library reads.
        {CCountryDlg::IDC_OADB, "nan", "数値を入力してください。"},
        {CCountryDlg::IDC_OAWB, "inf", "数値を入力してください。"},
        {CCountryDlg::IDC_TIMEDIFF, "0x9", "数値を入力してください。"},
        {CCountryDlg::IDC_OADB, "1e400", "数値を入力してください。"},
        {CCountryDlg::IDC_IDOD, "99999999999999999999", "整数を入力してください。"},
        // A wet bulb above the dry bulb (0 as the editor opens) is no air.
        {CCountryDlg::IDC_OAWB, "0.1", "設計外気湿球温度は設計外気乾球温度以下の値を入力してください。"},
        {CCountryDlg::IDC_ZONE, "11", "0 から 10 までの整数を入力してください。"},
        {CCountryDlg::IDC_COUNTRY_COMBO, "../日本",
         "国名に使用できない文字（\\ / : * ? \" < > | ,）が含まれています。"},
        {CCountryDlg::IDC_COUNTRY_COMBO, "日本,東京",
         "国名に使用できない文字（\\ / : * ? \" < > | ,）が含まれています。"},
    };
    for (const auto& c : cases) {
        Editor e(kTokyo);
        e.Type(CCountryDlg::IDC_COUNTRY_COMBO, "日本-那覇");
        const CString former = e.dlg.GetDlgItemText(c.id);
        e.Type(c.id, c.text);
        ScriptedMessageBox box;
        box.Expect(c.message);
        e.dlg.ClickButton(IDOK);
        EXPECT_FALSE(e.dlg.IsEnded()) << c.text;
        EXPECT_EQ(Contents(e.file), kTokyo) << c.text;
        // A refused number leaves its box as it was; a name stays as typed, to be mended.
        if (c.id != CCountryDlg::IDC_COUNTRY_COMBO) {
          EXPECT_EQ(e.dlg.GetDlgItemText(c.id), former) << c.text;
        }
    }
}

// A place whose wet bulb equals its dry bulb (saturated air) is taken; one above it is not.
TEST(CountryDlg, AWetBulbUpToTheDryBulbIsTaken)
{
    Editor e(kTokyo);
    e.dlg.m_cmbCountry.Choose(0);
    e.Type(CCountryDlg::IDC_OADB, "30.0");
    e.Type(CCountryDlg::IDC_OAWB, "35.0");
    {
        ScriptedMessageBox box;
        box.Expect("設計外気湿球温度は設計外気乾球温度以下の値を入力してください。");
        e.dlg.ClickButton(IDOK);
    }
    EXPECT_FALSE(e.dlg.IsEnded());
    EXPECT_EQ(e.dlg.GetDlgItemText(CCountryDlg::IDC_OAWB), "27") << "the wet bulb keeps the picked place's";
    EXPECT_EQ(Contents(e.file), kTokyo);
    e.Type(CCountryDlg::IDC_OAWB, "30.0");
    ScriptedFileDialog files;
    files.Answer(IDOK, e.file);
    e.dlg.ClickButton(IDOK);
    EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
    EXPECT_DOUBLE_EQ(e.dlg.m_dOaWb, 30.0);
}

TEST(CountryDlg, ZonesUpToTenAreAccepted)
{
    Editor e(kTokyo);
    e.dlg.m_cmbCountry.Choose(0);
    e.Type(CCountryDlg::IDC_ZONE, "10");
    ScriptedFileDialog files;
    files.Answer(IDOK, e.file);
    e.dlg.ClickButton(IDOK);
    EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
    EXPECT_EQ(Contents(e.file).substr(59, 4), "10 ,");
}

// Deleting a place takes out its 65 bytes and nothing else: the other records keep their bytes,
// whatever they hold (values written by another program, a NUL byte, values wider than their
// columns), and every place after it is still there.
TEST(CountryDlg, DeletingRemovesOneRecordAndKeepsEveryOtherByte)
{
    static const char kOdd[] = "Nara                ,123456789,41,135,31,0.0,34.9,26.7,0      ,\r\n";
    const std::string odd(kOdd, sizeof kOdd - 1);
    ASSERT_EQ(odd.size(), 65u);
    const std::vector<std::string> records = {
        kTokyo, odd, "日本-大阪           ,34  ,41  ,135 ,31  ,0    ,34.90,26.7 ,0  ,\r\n", kSapporo};
    for (std::size_t gone = 0; gone < records.size(); ++gone) {
        SCOPED_TRACE(gone);
        std::string all, expected;
        for (std::size_t i = 0; i < records.size(); ++i) {
            all += records[i];
            if (i != gone) expected += records[i];
        }
        Editor e(all);
        ASSERT_EQ(e.dlg.m_cmbCountry.GetCount(), 4);
        e.dlg.m_cmbCountry.Choose(static_cast<int>(gone));
        ScriptedFileDialog files;
        files.Answer(IDOK, e.file);
        e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
        EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
        EXPECT_EQ(Contents(e.file), expected);
        EXPECT_EQ(e.dlg.m_cmbCountry.GetCount(), 3);
        EXPECT_EQ(e.dlg.m_arrCountryData.GetSize(), 3);
        CItems back;
        ASSERT_EQ(back.CountryDataFileRead("countrydata"), 1);
        EXPECT_EQ(back.m_arrCountryData.GetSize(), 3);
    }
}

// Deleting rewrites the file the list was read from: its save dialog, like that of adding,
// leaves the toolkit no question of its own to ask (an English one); a file of the same name
// elsewhere is replaced only after the program's own question.
TEST(CountryDlg, DeletingLeavesTheReplaceQuestionToTheProgram)
{
    TempFolder other;  // made first: the editor's folder stays the current one
    const CString elsewhere = other.File("countrydata.cty");
    Editor e(std::string(kTokyo) + kOsaka);
    e.dlg.m_cmbCountry.Choose(1);
    WriteText(elsewhere, kSapporo);
    ScriptedFileDialog files;
    files.Answer(IDOK, elsewhere);
    ScriptedMessageBox box;
    box.Expect("「" + elsewhere + "」は既にあります。\nこのファイルを置き換えますか？", IDCANCEL, MB_OKCANCEL | MB_ICONQUESTION)
        .Expect("国データファイルに書き込めなかったため、データは削除されていません。", IDOK);
    e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].flags & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_EQ(Contents(elsewhere), kSapporo);
    EXPECT_EQ(Contents(e.file), std::string(kTokyo) + kOsaka);
    files.Answer(IDOK, e.file);
    e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
    ASSERT_EQ(files.Requests().size(), 2u);
    EXPECT_EQ(files.Requests()[1].flags & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_EQ(Contents(e.file), kTokyo);
}

// A record of another writer whose values are wider than their columns (it fits its 63 bytes
// only because its name is short) keeps its bytes whatever else is deleted or changed.
TEST(CountryDlg, ARecordWiderThanItsColumnsKeepsItsBytes)
{
    const std::string wide = "Nara                      ,123456789,41,135,31,0.0,34.9,26.7,0,\r\n";
    ASSERT_EQ(wide.size(), 65u);
    struct Case {
        const char* what;
        int pick;
        bool remove;
        std::string expected;
    } cases[] = {
        {"delete before it", 0, true, wide + kSapporo},
        {"delete after it", 2, true, std::string(kTokyo) + wide},
        {"change after it", 2, false,
         std::string(kTokyo) + wide + "日本-札幌           ,43  ,4   ,141 ,20  ,0.0  ,31.5 ,24.3 ,1  ,\r\n"},
    };
    for (const Case& c : cases) {
        Editor e(std::string(kTokyo) + wide + kSapporo);
        e.dlg.m_cmbCountry.Choose(c.pick);
        ScriptedFileDialog files;
        files.Answer(IDOK, e.file);
        if (c.remove) {
            e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
        } else {
            e.Type(CCountryDlg::IDC_OADB, "31.5");
            e.dlg.ClickButton(IDOK);
        }
        EXPECT_EQ(e.dlg.GetModalResult(), IDOK) << c.what;
        EXPECT_EQ(Contents(e.file), c.expected) << c.what;
        CItems back;
        ASSERT_EQ(back.CountryDataFileRead("countrydata"), 1);
        EXPECT_EQ(back.m_arrCountryData.GetSize(), c.remove ? 2 : 3) << c.what;
    }
}

TEST(CountryDlg, DeletingTheOnlyRecordLeavesAnEmptyFile)
{
    Editor e(kTokyo);
    e.dlg.m_cmbCountry.Choose(0);
    ScriptedFileDialog files;
    files.Answer(IDOK, e.file);
    e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
    EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
    EXPECT_EQ(Contents(e.file), "");
}

TEST(CountryDlg, ADeleteThatCannotBeWrittenIsReportedAndChangesNothing)
{
    Editor e(std::string(kTokyo) + kOsaka);
    e.dlg.m_cmbCountry.Choose(1);
    ScriptedFileDialog files;
    files.Answer(IDCANCEL);
    ScriptedMessageBox box;
    box.Expect("国データファイルに書き込めなかったため、データは削除されていません。");
    e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
    EXPECT_FALSE(e.dlg.IsEnded());
    EXPECT_EQ(e.dlg.m_cmbCountry.GetCount(), 2);
    EXPECT_EQ(e.dlg.m_arrCountryData.GetSize(), 2);
    EXPECT_EQ(Contents(e.file), std::string(kTokyo) + kOsaka);
}

TEST(FileNameText, RefusesWhatCannotStandInAFileName)
{
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b",
                            "a|b", "a\tb"})
        EXPECT_FALSE(platform::IsFileNameText(bad)) << bad;
    // "ソ" and "表" carry 0x5C as their trail byte; the name is still a plain name.
    for (const char* good : {"日本-東京", "ソ連", "表", "a.b", "..a"})
        EXPECT_TRUE(platform::IsFileNameText(good)) << good;
    EXPECT_EQ(platform::ToFileNameText("日本/東京:*"), "日本_東京__");
    EXPECT_EQ(platform::ToFileNameText(".."), "_");
    EXPECT_EQ(platform::ToFileNameText("ソ表"), "ソ表");
    EXPECT_EQ(platform::ToFileNameText(""), "");
}

}  // namespace

namespace {

// A file the save cannot even open (here: read-only) is a failed save, not a Cancel: the editor
// stays open with everything typed, and the next OK saves once the file may be written.
TEST(CountryDlg, AFileThatCannotBeOpenedForSavingKeepsTheEditorAndWhatWasTyped)
{
    Editor e(std::string(kTokyo) + kOsaka + kSapporo);
    ASSERT_EQ(chmod(platform::NativePath(e.file).c_str(), 0444), 0);
    e.dlg.m_cmbCountry.Choose(1);
    e.Type(CCountryDlg::IDC_OADB, "35.5");
    ScriptedFileDialog files;
    files.Answer(IDOK, e.file);
    ScriptedMessageBox box;
    box.Expect(platform::SaveFailureText(CFileException(CFileException::accessDenied, EACCES, e.file, "")));
    e.dlg.ClickButton(IDOK);
    EXPECT_FALSE(e.dlg.IsEnded());
    EXPECT_EQ(e.dlg.GetDlgItemText(CCountryDlg::IDC_OADB), "35.5");
    EXPECT_EQ(Contents(e.file), std::string(kTokyo) + kOsaka + kSapporo);

    ASSERT_EQ(chmod(platform::NativePath(e.file).c_str(), 0644), 0);
    files.Answer(IDOK, e.file);
    e.dlg.ClickButton(IDOK);
    EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
    EXPECT_EQ(Contents(e.file).substr(65, 65), "日本-大阪           ,34  ,41  ,135 ,31  ,0.0  ,35.5 ,26.7 ,0  ,\r\n");
}

// A deletion whose file cannot be opened is told once (the save's own message) and changes nothing.
TEST(CountryDlg, ADeleteWhoseFileCannotBeOpenedIsToldOnce)
{
    Editor e(std::string(kTokyo) + kOsaka);
    ASSERT_EQ(chmod(platform::NativePath(e.file).c_str(), 0444), 0);
    e.dlg.m_cmbCountry.Choose(1);
    ScriptedFileDialog files;
    files.Answer(IDOK, e.file);
    ScriptedMessageBox box;
    box.Expect(platform::SaveFailureText(CFileException(CFileException::accessDenied, EACCES, e.file, "")));
    e.dlg.ClickButton(CCountryDlg::IDC_DELETE);
    EXPECT_FALSE(e.dlg.IsEnded());
    EXPECT_EQ(e.dlg.m_cmbCountry.GetCount(), 2);
    EXPECT_EQ(Contents(e.file), std::string(kTokyo) + kOsaka);
}

}  // namespace
