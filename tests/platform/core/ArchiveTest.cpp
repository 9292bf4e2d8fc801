#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CArchive.h"
#include "CFile.h"
#include "CObject.h"
#include "ScriptedPorts.h"

namespace archive_test {

using Bytes = std::vector<BYTE>;

class CWallData : public CObject {
  DECLARE_SERIAL(CWallData)
public:
  CString m_strA, m_strB;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << m_strA << m_strB;
    else ar >> m_strA >> m_strB;
  }
};
IMPLEMENT_SERIAL(CWallData, CObject, 0)

class CInnerWall : public CWallData {
  DECLARE_SERIAL(CInnerWall)
};
IMPLEMENT_SERIAL(CInnerWall, CWallData, 0)

class CGlassRow : public CObject {
  DECLARE_SERIAL(CGlassRow)
public:
  int m_n = 0;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << m_n;
    else ar >> m_n;
  }
};
IMPLEMENT_SERIAL(CGlassRow, CObject, 1)

// Every value type, a nested object, a null object and a second reference to the same object.
class CRecord : public CObject {
  DECLARE_SERIAL(CRecord)
public:
  BYTE b = 0; WORD w = 0; int i = 0; long l = 0; DWORD d = 0; float f = 0; double x = 0;
  CString s;
  CWallData* wall = nullptr;
  CWallData* again = nullptr;
  CObject* none = nullptr;
  ~CRecord() override { delete wall; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << b << w << i << l << d << f << x << s << wall << again << none;
    } else {
      ar >> b >> w >> i >> l >> d >> f >> x >> s >> wall >> again >> none;
    }
  }
};
IMPLEMENT_SERIAL(CRecord, CObject, 2)

class CPlain : public CObject {
  DECLARE_DYNAMIC(CPlain)
};
IMPLEMENT_DYNAMIC(CPlain, CObject)

template <class F>
Bytes Store(F body) {
  TempFolder tmp;
  {
    CFile f;
    EXPECT_TRUE(f.Open("a.bin", CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&f, CArchive::store);
    body(ar);
    ar.Close();
  }
  CFile f;
  EXPECT_TRUE(f.Open("a.bin", CFile::modeRead));
  Bytes out(static_cast<size_t>(f.GetLength()));
  if (!out.empty()) f.Read(out.data(), static_cast<UINT>(out.size()));
  return out;
}

template <class F>
void Load(const Bytes& bytes, F body) {
  TempFolder tmp;
  {
    CFile f;
    ASSERT_TRUE(f.Open("a.bin", CFile::modeCreate | CFile::modeWrite));
    if (!bytes.empty()) f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  CFile f;
  ASSERT_TRUE(f.Open("a.bin", CFile::modeRead));
  CArchive ar(&f, CArchive::load, 16);  // a small buffer makes reads cross refills
  body(ar);
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Reads two walls; shared by the corruption table and the truncation loop.
void ReadTwoWalls(CArchive& ar) {
  std::unique_ptr<CObject> a(ar.ReadObject(RUNTIME_CLASS(CWallData)));
  std::unique_ptr<CObject> b(ar.ReadObject(RUNTIME_CLASS(CWallData)));
}

TEST(ObjectTest, RuntimeClassesAndKinds) {
  CInnerWall inner;
  EXPECT_STREQ(inner.GetRuntimeClass()->m_lpszClassName, "CInnerWall");
  EXPECT_TRUE(inner.IsKindOf(RUNTIME_CLASS(CWallData)));
  EXPECT_TRUE(inner.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(inner.IsKindOf(RUNTIME_CLASS(CGlassRow)));
  EXPECT_TRUE(inner.IsSerializable());
  EXPECT_EQ(RUNTIME_CLASS(CGlassRow)->m_wSchema, 1u);

  CPlain plain;
  EXPECT_FALSE(plain.IsSerializable());
  EXPECT_EQ(CRuntimeClass::FromName("CPlain"), nullptr);
  const CRuntimeClass* rc = CRuntimeClass::FromName("CWallData");
  ASSERT_EQ(rc, RUNTIME_CLASS(CWallData));
  std::unique_ptr<CObject> made(rc->CreateObject());
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CWallData));
}

TEST(ArchiveTest, TwoObjectsOfOneClassGiveTheClassOnceThenItsIndex) {
  CWallData first, second;
  first.m_strA = "N";
  second.m_strA = "東";
  Bytes bytes = Store([&](CArchive& ar) { ar << &first << &second; });
  Bytes expected = Cat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Text("CWallData"),
                        {0x01, 'N', 0x00},
                        {0x01, 0x80},
                        {0x02, 0x93, 0x8C, 0x00}});
  EXPECT_EQ(bytes, expected);
}

TEST(ArchiveTest, RoundTripKeepsValuesAndObjectIdentity) {
  CRecord rec;
  rec.b = 0xAB; rec.w = 0xBEEF; rec.i = -7; rec.l = -100000; rec.d = 0xDEADBEEF;
  rec.f = 1.5f; rec.x = -2.25e-3; rec.s = "外気温度";
  rec.wall = new CWallData;
  rec.wall->m_strA = "SE";
  rec.wall->m_strB = std::string(300, 'x');
  rec.again = rec.wall;
  Bytes bytes = Store([&](CArchive& ar) { ar << &rec; });

  Load(bytes, [&](CArchive& ar) {
    CRecord* back = nullptr;
    ar >> back;  // typed extraction checks the class
    ASSERT_NE(back, nullptr);
    std::unique_ptr<CRecord> own(back);
    EXPECT_EQ(back->b, 0xAB);
    EXPECT_EQ(back->w, 0xBEEF);
    EXPECT_EQ(back->i, -7);
    EXPECT_EQ(back->l, -100000);
    EXPECT_EQ(back->d, 0xDEADBEEFu);
    EXPECT_EQ(back->f, 1.5f);
    EXPECT_EQ(back->x, -2.25e-3);
    EXPECT_EQ(back->s, CString("外気温度"));
    ASSERT_NE(back->wall, nullptr);
    EXPECT_EQ(back->wall->m_strA, CString("SE"));
    EXPECT_EQ(back->wall->m_strB.GetLength(), 300);
    EXPECT_EQ(back->again, back->wall);
    EXPECT_EQ(back->none, nullptr);
  });
}

TEST(ArchiveTest, ValuesAreLittleEndianWithFourByteLong) {
  Bytes bytes = Store([](CArchive& ar) {
    ar << static_cast<WORD>(0x1234) << -2 << 5L << 1.0 << 1.0f;
  });
  Bytes expected = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00,
                    0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x00, 0x00, 0x80, 0x3F};
  EXPECT_EQ(bytes, expected);
}

TEST(ArchiveTest, StringLengthPrefixes) {
  struct Case { int length; Bytes prefix; };
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    CString s(std::string(c.length, 'a'));
    Bytes bytes = Store([&](CArchive& ar) { ar << s; });
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.length;
    Load(bytes, [&](CArchive& ar) {
      CString back;
      ar >> back;
      EXPECT_EQ(back, s) << c.length;
    });
  }
}

TEST(ArchiveTest, WideStringsAreConvertedToTheCodePage) {
  Bytes shortWide = {0xFF, 0xFE, 0xFF, 0x03, 0x71, 0x67, 0xAC, 0x4E, 0x41, 0x00};  // 東京A
  Bytes longWide = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};  // 300 units
  for (int i = 0; i < 300; ++i) longWide.insert(longWide.end(), {'z', 0x00});
  Bytes lossy = {0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xD8, 0x3A, 0xD8};  // lone surrogates
  Load(Cat({shortWide, longWide, lossy}), [](CArchive& ar) {
    CString a, b, c;
    ar >> a >> b >> c;
    EXPECT_EQ(a, CString("東京A"));
    EXPECT_EQ(b, CString(std::string(300, 'z')));
    EXPECT_EQ(c, CString("??"));
  });
}

TEST(ArchiveTest, IndicesPastTheShortTagUseTheLongForm) {
  const int count = 0x7FFF;  // class 1, objects 2 .. 0x8000
  std::vector<CWallData> walls(count);
  CGlassRow g1, g2;
  Bytes bytes = Store([&](CArchive& ar) {
    for (CWallData& w : walls) ar << &w;
    ar << &g1 << &g2 << &walls.back();
  });
  Bytes tail = {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00};  // g1: new class at 0x8001, then its int
  tail.insert(tail.end(), {'C', 'G', 'l', 'a', 's', 's', 'R', 'o', 'w', 0, 0, 0, 0});
  tail.insert(tail.end(), {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0, 0, 0, 0});  // g2: class 0x8001
  tail.insert(tail.end(), {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00});  // walls.back() is object 0x8000
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);

  Load(bytes, [&](CArchive& ar) {
    std::vector<std::unique_ptr<CObject>> owned;
    for (int i = 0; i < count; ++i) owned.emplace_back(ar.ReadObject(RUNTIME_CLASS(CWallData)));
    owned.emplace_back(ar.ReadObject(RUNTIME_CLASS(CGlassRow)));
    owned.emplace_back(ar.ReadObject(RUNTIME_CLASS(CGlassRow)));
    EXPECT_EQ(owned.back()->GetRuntimeClass(), RUNTIME_CLASS(CGlassRow));
    EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CWallData)), owned[count - 1].get());
  });
}

TEST(ArchiveTest, CorruptedArchivesThrow) {
  const Bytes wallClass = Cat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Text("CWallData")});
  struct Case { const char* what; Bytes bytes; int cause; };
  const Case cases[] = {
      {"another class", Cat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Text("CGlassRow"), {0, 0, 0, 0}}),
       CArchiveException::badClass},
      {"unknown class", Cat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Text("CWallDatx")}), CArchiveException::badClass},
      {"class that is not serial", Cat({{0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x00}, Text("CPlain")}),
       CArchiveException::badClass},
      {"other schema", Cat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Text("CWallData")}), CArchiveException::badSchema},
      {"name too long", {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 'C'}, CArchiveException::badClass},
      {"class index not seen", {0x05, 0x80}, CArchiveException::badIndex},
      {"class index zero", {0x00, 0x80}, CArchiveException::badIndex},
      {"long class index not seen", {0xFF, 0x7F, 0x34, 0x12, 0x00, 0x80}, CArchiveException::badIndex},
      {"object index not seen", {0x03, 0x00}, CArchiveException::badIndex},
      {"long object index not seen", {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}, CArchiveException::badIndex},
      {"class index used as object", Cat({wallClass, {0, 0, 0x01, 0x00}}), CArchiveException::badIndex},
      {"object index used as class", Cat({wallClass, {0, 0}, {0x02, 0x80}}), CArchiveException::badIndex},
      {"huge string in a short file", Cat({wallClass, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}}),
       CArchiveException::endOfFile},
      {"string longer than any", Cat({wallClass, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
       CArchiveException::genericException},
      {"empty", {}, CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    Load(c.bytes, [&](CArchive& ar) {
      try {
        ReadTwoWalls(ar);
        ADD_FAILURE() << c.what << ": no exception";
      } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, c.cause) << c.what;
      }
    });
  }
}

Bytes ValidArchive() {
  CWallData a;
  CInnerWall b;
  a.m_strA = "外壁";
  a.m_strB = std::string(300, 'b');
  b.m_strA = "R";
  return Store([&](CArchive& ar) { ar << &a << &b; });
}

TEST(ArchiveTest, EveryTruncationThrowsEndOfFile) {
  const Bytes full = ValidArchive();
  for (size_t n = 0; n < full.size(); ++n) {
    Load(Bytes(full.begin(), full.begin() + n), [&](CArchive& ar) {
      try {
        ReadTwoWalls(ar);
        ADD_FAILURE() << "no exception at length " << n;
      } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << n;
      }
    });
  }
  Load(full, [](CArchive& ar) { EXPECT_NO_THROW(ReadTwoWalls(ar)); });
}

TEST(ArchiveTest, RandomDamageEitherLoadsOrThrows) {
  CWallData a, b;
  a.m_strA = "北";
  b.m_strB = "x";
  CGlassRow g;
  const Bytes full = Store([&](CArchive& ar) { ar << &a << &g << &b << &a; });
  std::mt19937 rng(12345);
  for (int round = 0; round < 1500; ++round) {
    Bytes bytes = full;
    for (int k = 0; k < 1 + round % 3; ++k) bytes[rng() % bytes.size()] = static_cast<BYTE>(rng());
    Load(bytes, [](CArchive& ar) {
      try {
        std::vector<std::unique_ptr<CObject>> owned;
        for (int i = 0; i < 3; ++i) {
          CObject* o = ar.ReadObject(nullptr);
          bool seen = false;
          for (auto& p : owned) seen = seen || p.get() == o;
          if (!seen) owned.emplace_back(o);
        }
      } catch (const CArchiveException&) {
      }
    });
  }
}

TEST(ArchiveTest, ModesFlushAndClose) {
  Bytes bytes = Store([](CArchive& ar) {
    EXPECT_TRUE(ar.IsStoring());
    EXPECT_FALSE(ar.IsLoading());
    int x = 0;
    EXPECT_THROW(ar >> x, CArchiveException);
    ar << 1 << 2;
    BYTE raw[3] = {7, 8, 9};
    ar.Write(raw, 3);
  });
  ASSERT_EQ(bytes.size(), 11u);
  Load(bytes, [](CArchive& ar) {
    EXPECT_TRUE(ar.IsLoading());
    EXPECT_THROW(ar << 1, CArchiveException);
    int x = 0;
    ar >> x;
    EXPECT_EQ(x, 1);
    ar.Close();  // unread buffered bytes go back to the file
    CFile* f = nullptr;
    EXPECT_EQ(ar.GetFile(), f);
  });
  Load(bytes, [](CArchive& ar) {
    int x = 0;
    ar >> x >> x;
    BYTE raw[8] = {};
    EXPECT_EQ(ar.Read(raw, 8), 3u);  // fewer at the end, no exception
    EXPECT_EQ(raw[2], 9);
    CFile* f = ar.GetFile();
    ar.Flush();
    EXPECT_EQ(f->GetPosition(), 11);
  });
}

TEST(ArchiveTest, LoadingFlushLeavesTheFileAtWhatWasRead) {
  Bytes bytes = {1, 0, 0, 0, 2, 0, 0, 0, 3};
  Load(bytes, [](CArchive& ar) {
    CFile* f = ar.GetFile();
    int x = 0;
    ar >> x;
    ar.Flush();
    EXPECT_EQ(f->GetPosition(), 4);
    ar >> x;
    EXPECT_EQ(x, 2);
  });
}

}  // namespace archive_test
