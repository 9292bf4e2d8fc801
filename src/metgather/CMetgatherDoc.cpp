#include "CMetgatherDoc.h"

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "AppFolders.h"
#include "FileErrorMessage.h"
#include "FileRegistration.h"
#include "Folders.h"
#include "ObservationPage.h"
#include "ObservationQuery.h"
#include "OutdoorDataFile.h"
#include "PageDownload.h"
#include "Ports.h"

using namespace metgather;

namespace {

const char kNotCreated[] = "ファイルを作成できませんでした";
const char kNotRead[] = "ファイルを読み込めませんでした！";
const char kFetched[] = "アメダスのデータ取得が、完了しました。";
const char kNoneFetched[] =
    "アメダスのデータを 1 ページも取得できませんでした（%d ページ）。\nネットワークの接続を確かめて、再度取り込んでください。";
// No page came, for a cause other than the connection: the cause of the first is named.
const char kNoneFetchedFor[] = "アメダスのデータを 1 ページも取得できませんでした（%d ページ）。\n%s";
const char kUnusableValue[] = "%s の %d年%d月%d日 %d時の%s「%s」は観測値として使えません（%s）。\n";
const char kNoObservations[] =
    "アメダスのデータに使える観測値が 1 つもありませんでした（%d ページ）。\n地点や取得日を変えて、再度取り込んでください。";
const char kNoYearObserved[] =
    "%d月 %d時の観測値がどの年にもないため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！";
const char kTemperatureRangeText[] = "-99.9～99.9 ℃";
const char kHumidityRangeText[] = "0～100 % の整数";
const double kNoTemperature = std::numeric_limits<double>::quiet_NaN();
constexpr int kNoHumidity = -1;
const char kIncomplete[] = "アメダスデータに一部欠または不適当なため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！";
const char kFetchAgain[] = "アメダスのデータを再度取り込んでください！";
const char kAskRegister[] = "自動生成ファイルを登録します。（登録すると、ドキュメントフォルダのファイルは自動消去されます。）";
const char kNotRegistered[] = "データフォルダに登録できませんでした。";
const char kAskGoOn[] = "残りのデータの取得を続けますか？";

const char kScratchFile[] = "KvdFile.kvz";

constexpr int kSlots = 11;

// The message of a failed page; a scratch file that could not be made is named with the cause.
CString DownloadMessage(DownloadStatus status, const PageAnswer& answer, long timeLimit, const CString& path,
                        int osError) {
  if (status != DownloadStatus::notCreated) return DownloadFailureText(status, answer, timeLimit);
  CString text;
  text.Format("%s\n「%s」\n%s", kNotCreated, path.GetString(),
              platform::FileCauseText(CFileException::CauseOf(osError)).GetString());
  return text;
}

}  // namespace

CMetgatherDoc::CMetgatherDoc()
    : m_bReady(0), m_nIdod(0), m_nIdof(0), m_nKeidod(0), m_nKeidof(0), m_nLastYear(0),
      m_nBaseYear(0), m_strServer(kDefaultServer), m_nIncompletePages(0), m_nPageSeconds(kPageTimeLimitSeconds) {
  ClearValues();
}

// What a cancelled series puts back as it was.
struct CMetgatherDoc::Snapshot {
  explicit Snapshot(const CMetgatherDoc& d)
      : ready(d.m_bReady), name(d.m_strCountryName), idod(d.m_nIdod), idof(d.m_nIdof), keidod(d.m_nKeidod),
        keidof(d.m_nKeidof), lastYear(d.m_nLastYear), baseYear(d.m_nBaseYear), incomplete(d.m_nIncompletePages) {
    std::memcpy(temp, d.m_dTemp, sizeof temp);
    std::memcpy(rh, d.m_nRh, sizeof rh);
  }
  void RestoreInto(CMetgatherDoc& d) const {
    std::memcpy(d.m_dTemp, temp, sizeof temp);
    std::memcpy(d.m_nRh, rh, sizeof rh);
    d.m_bReady = ready;
    d.m_strCountryName = name;
    d.m_nIdod = idod;
    d.m_nIdof = idof;
    d.m_nKeidod = keidod;
    d.m_nKeidof = keidof;
    d.m_nLastYear = lastYear;
    d.m_nBaseYear = baseYear;
    d.m_nIncompletePages = incomplete;
  }
  double temp[24][12][11];
  int rh[24][12][11];
  int ready;
  CString name;
  int idod, idof, keidod, keidof, lastYear, baseYear, incomplete;
};

void CMetgatherDoc::ClearValues() {
  std::memset(m_dTemp, 0, sizeof m_dTemp);
  std::memset(m_nRh, 0, sizeof m_nRh);
}

BOOL CMetgatherDoc::OnNewDocument() {
  m_strDataFolder = DataFolder();
  m_strDocFolder = platform::DocumentsFolder();
  return TRUE;
}

CString CMetgatherDoc::ScratchPath() const { return platform::JoinPath(m_strDocFolder, kScratchFile); }

void CMetgatherDoc::OnReadObservations() {
  StationChoice choice;
  if (!m_pHost || !m_pHost->ChooseStation(choice)) return;
  ReadObservations(choice);
}

void CMetgatherDoc::ReadObservations(const StationChoice& choice) {
  const auto before = std::make_unique<Snapshot>(*this);
  MakeScratchFolder();
  ClearValues();
  m_strCountryName = choice.countryName;
  m_nIdod = choice.idod;
  m_nIdof = choice.idof;
  m_nKeidod = choice.keidod;
  m_nKeidof = choice.keidof;
  const int thisYear = ports::Clock().Now().year;
  const int years = SpanYears(choice.span) > 0 ? SpanYears(choice.span) : 1;
  m_nBaseYear = thisYear - years - 1;
  m_nIncompletePages = 0;
  m_nUnfetchedPages = 0;
  m_nEmptyPages = 0;
  m_unusable = UnusableValue();
  m_firstFailure.Empty();
  m_nDay = choice.day;
  if (m_pHost) m_pHost->BeginSeries(years * 12);
  bool goOn = true, asked = false;
  for (int i = 1; i <= years && goOn; ++i) {
    m_nLastYear = m_nBaseYear + i;
    for (int month = 1; month <= 12 && goOn; ++month) {
      CString url = HourlyPageUrl(m_strServer, choice.precNo, choice.blockNo, m_nLastYear, month, choice.day);
      goOn = FetchSeriesPage(url, month, i, (i - 1) * 12 + month - 1, asked);
    }
  }
  if (m_pHost) m_pHost->EndSeries();
  // A stopped series leaves the document as it was before.
  if (!goOn) {
    before->RestoreInto(*this);
    return;
  }
  m_nLastYear = thisYear - 1;
  // Nothing fetched is no completion: the user is told so rather than of unsuitable data.
  if (m_nUnfetchedPages == years * 12) {
    CString message;
    if (m_bFirstFailureConnection) message.Format(kNoneFetched, m_nUnfetchedPages);
    else message.Format(kNoneFetchedFor, m_nUnfetchedPages, m_firstFailure.GetString());
    AfxMessageBox(message);
    m_bReady = 0;
    return;
  }
  // Pages without an observation table are no completion either.
  if (m_nUnfetchedPages + m_nEmptyPages == years * 12) {
    CString message;
    message.Format(kNoObservations, m_nEmptyPages);
    AfxMessageBox(message);
    m_bReady = 0;
    return;
  }
  // The fetch is complete only when the averaged file can be made of it.
  if (!AverageYears(years)) {
    AfxMessageBox(RefusalText());
    m_bReady = 0;
    return;
  }
  m_bReady = 1;
  AfxMessageBox(kFetched);
}

CString CMetgatherDoc::RefusalText() const {
  CString message;
  if (m_nIncompletePages == 0 && m_nGapMonth > 0) {
    message.Format(kNoYearObserved, m_nGapMonth, m_nGapHour);
    return message;
  }
  if (m_unusable.year > 0)
    message.Format(kUnusableValue, m_strCountryName.GetString(), m_unusable.year, m_unusable.month, m_nDay,
                   m_unusable.hour, m_unusable.humidity ? "湿度" : "気温", m_unusable.text.GetString(),
                   m_unusable.humidity ? kHumidityRangeText : kTemperatureRangeText);
  return message + kIncomplete;
}

// A failed page is told once a series, with the question whether to go on; the pages that fail
// after it are counted without a message, and the series ends with the refusal of the data.
bool CMetgatherDoc::FetchSeriesPage(const CString& url, int month, int slot, int pagesDone, bool& askedToGoOn) {
  auto keepGoing = [this, pagesDone] { return !m_pHost || m_pHost->ContinueSeries(pagesDone); };
  if (!keepGoing()) return false;
  DownloadControl control;
  control.timeLimitSeconds = m_nPageSeconds;
  control.keepGoing = keepGoing;
  PageAnswer answer;
  const DownloadStatus status = DownloadToFile(url, ScratchPath(), control, &answer);
  const int osError = errno;
  if (status == DownloadStatus::cancelled) return false;
  if (status != DownloadStatus::ok) {
    // A page that was not fetched leaves the scratch file of another month: it is not read.
    ++m_nIncompletePages;
    ++m_nUnfetchedPages;
    m_bReady = 0;
    const CString cause = DownloadMessage(status, answer, m_nPageSeconds, ScratchPath(), osError);
    if (m_firstFailure.IsEmpty()) {
      m_firstFailure = cause;
      m_bFirstFailureConnection = status == DownloadStatus::notConnected;
    }
    if (askedToGoOn) return true;
    askedToGoOn = true;
    const CString question = cause + "\n" + kAskGoOn;
    return AfxMessageBox(question, MB_OKCANCEL) == IDOK;
  }
  m_bReady = ParsePage(ScratchPath(), month, slot);
  return true;
}

int CMetgatherDoc::DownloadPage(CString url) {
  MakeScratchFolder();
  PageAnswer answer;
  const DownloadStatus status = DownloadToFile(url, ScratchPath(), DownloadControl(), &answer);
  const int osError = errno;
  if (status == DownloadStatus::ok || status == DownloadStatus::cancelled) return 1;
  AfxMessageBox(DownloadMessage(status, answer, kPageTimeLimitSeconds, ScratchPath(), osError));
  return 0;
}

// The scratch page lies in the documents folder, which a new account may not have yet.
void CMetgatherDoc::MakeScratchFolder() const {
  if (!m_strDocFolder.IsEmpty()) platform::CreateFolders(m_strDocFolder);
}

int CMetgatherDoc::ParsePage(CString path, int month, int slot) {
  if (month < 1 || month > 12 || slot < 0 || slot >= kSlots) return 0;
  CFile file;
  // A page that cannot be read leaves the month without values: the series is incomplete.
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    ++m_nIncompletePages;
    AfxMessageBox(kNotRead);
    return 0;
  }
  std::string page(kPageWindowBytes, '\0');
  try {
    page.resize(file.Read(&page[0], static_cast<UINT>(page.size())));
  } catch (const CFileException&) {
    ++m_nIncompletePages;
    AfxMessageBox(kNotRead);
    return 0;
  }
  file.Close();
  DayObservations day = ParseObservations(page);
  // What is not an observation is kept as none (no number, humidity -1) so that it is not averaged in.
  for (int h = 0; h < 24; ++h) {
    m_dTemp[h][month - 1][slot] = day.hasTemperature[h] ? day.temperature[h] : kNoTemperature;
    m_nRh[h][month - 1][slot] = day.hasHumidity[h] ? day.humidity[h] : kNoHumidity;
  }
  if (day.missingHours > 0 || day.unusableValues > 0) ++m_nIncompletePages;
  if (day.unusableValues > 0 && m_unusable.year == 0) {
    m_unusable.year = m_nBaseYear + slot;
    m_unusable.month = month;
    m_unusable.hour = day.unusableHour;
    m_unusable.humidity = day.unusableHumidity;
    m_unusable.text = CString(day.unusableText);
  }
  if (std::none_of(std::begin(day.hasTemperature), std::end(day.hasTemperature), [](bool b) { return b; }) &&
      std::none_of(std::begin(day.hasHumidity), std::end(day.hasHumidity), [](bool b) { return b; }))
    ++m_nEmptyPages;
  return 1;
}

bool CMetgatherDoc::Observed(double temperature) { return !std::isnan(temperature); }
bool CMetgatherDoc::Observed(int humidity) { return humidity != kNoHumidity; }

// Each hour is the mean of the years that observed it; an hour that no year observed leaves 0
// and makes the data unusable (the first such month and hour are kept for the message).
int CMetgatherDoc::AverageYears(int count) {
  if (count < 1 || count >= kSlots) return 0;
  m_nGapMonth = m_nGapHour = 0;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      double t = 0, rh = 0;
      int tYears = 0, rhYears = 0;
      for (int slot = 1; slot <= count; ++slot) {
        if (Observed(m_dTemp[h][m][slot])) {
          t += m_dTemp[h][m][slot];
          ++tYears;
        }
        if (Observed(m_nRh[h][m][slot])) {
          rh += m_nRh[h][m][slot];
          ++rhYears;
        }
      }
      m_dTemp[h][m][0] = tYears > 0 ? t / tYears : 0.0;
      m_nRh[h][m][0] = rhYears > 0 ? static_cast<int>(rh / rhYears) : 0;
      if ((tYears == 0 || rhYears == 0) && m_nGapMonth == 0) {
        m_nGapMonth = m + 1;
        m_nGapHour = h + 1;
      }
    }
  return m_nIncompletePages == 0 && m_nGapMonth == 0 ? 1 : 0;
}

void CMetgatherDoc::OnMakeKvdFile() {
  WriteKvdFile(kvd::FileName(m_strCountryName));
}

void CMetgatherDoc::WriteKvdFile(CString fileName) {
  if (m_bReady != 1) {
    AfxMessageBox(kFetchAgain);
    m_bReady = 0;
    return;
  }
  FileDialogRequest request;
  request.open = false;
  request.defExt = kvd::kExtension;
  request.initialName = platform::JoinPath(m_strDocFolder, fileName);
  request.filter.Format("%s Files (*.%s)|*.%s||", static_cast<const char*>(fileName), kvd::kExtension,
                        kvd::kExtension);
  request.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  FileDialogResult chosen = ports::RunFileDialog(request);
  if (chosen.answer != IDOK) return;

  kvd::Header header;
  header.title = kvd::DownloaderTitle(m_nBaseYear + 1, m_nLastYear, m_strCountryName);
  header.latitudeDegrees = m_nIdod;
  header.latitudeMinutes = m_nIdof;
  header.longitudeDegrees = m_nKeidod;
  header.longitudeMinutes = m_nKeidof;
  const LocalTime now = ports::Clock().Now();
  header.year = now.year;
  header.month = now.month;
  header.day = now.day;
  double temperatures[12][24];
  int humidities[12][24];
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      temperatures[m][h] = m_dTemp[h][m][0];
      humidities[m][h] = m_nRh[h][m][0];
    }

  CStdioFile file;
  CFileException error;
  if (!kvd::OpenForWriting(file, chosen.path, &error)) {
    platform::ReportSaveFailure(error);
    return;
  }
  kvd::WriteResult written;
  if (!platform::WriteAndClose(file, [&] {
        written = kvd::WriteWholeFile(file, header, temperatures, humidities);
        if (!written) file.Abort();  // nothing was written: no file is made, an old one stays
      }))
    return;
  if (!written) {
    AfxMessageBox("「" + m_strCountryName + "」の" + written.Describe());
    m_bReady = 0;
    return;
  }
  if (AfxMessageBox(kAskRegister, MB_OKCANCEL) == IDOK && !RegisterFile(chosen.path))
    AfxMessageBox(kNotRegistered);
  m_bReady = 0;
}

bool CMetgatherDoc::RegisterFile(const CString& savedPath) {
  if (!platform::FolderExists(m_strDataFolder)) return false;
  try {
    return MoveReplacing(savedPath, platform::JoinPath(m_strDataFolder, kvd::FileName(m_strCountryName)));
  } catch (const CFileException& e) {
    platform::ReportSaveFailure(e);
    return false;
  }
}
