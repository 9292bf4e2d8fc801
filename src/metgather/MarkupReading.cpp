#include "MarkupReading.h"

#include <algorithm>
#include <unordered_map>

namespace metgather::markup {

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t'; }
// The cache ends a name at any blank of the C library, vertical tab and form feed too.
bool IsCacheBlank(char32_t c) { return IsBlank(c) || c == U'\v' || c == U'\f'; }
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c; }
// Letters some locales upper-case to an ASCII letter: the view's reading would hang on the locale.
bool LocaleLetter(char32_t c) { return c == 0x17F || c == 0x131; }

// The view compares names as C strings: they end at a NUL.
std::u32string_view Key(const std::u32string& name) {
  return std::u32string_view(name.data(), std::min(name.size(), name.find(U'\0')));
}
bool IsRawText(std::u32string_view name) { return name == U"SCRIPT" || name == U"STYLE"; }

// After a script or style start tag: pos moves to just before the end tag's '<' when the body ends.
void SkipRawText(Text s, std::size_t& pos, std::u32string_view name, bool& foreign) {
  const std::size_t n = s.size();
  const std::size_t old = pos;
  const std::size_t len = name.size();
  while (pos < n) {
    while (pos + 1 < n && (s[pos] != U'<' || s[pos + 1] != U'/')) ++pos;
    if (s[pos] == U'<') ++pos;
    std::size_t match = 0;
    while (pos < n && match < len) {
      const char32_t c = s[pos];
      if (c == U'>' || c == U'<') break;
      if (LocaleLetter(c)) foreign = true;
      if (Upper(c) == name[match]) ++match;
      else if (!IsBlank(c)) match = 0;
      ++pos;
    }
    if (match == len) {
      pos = pos - len - 3;
      return;
    }
    ++pos;
  }
  pos = old;
}

}  // namespace

bool SkipComment(Text s, std::size_t& at) {
  const std::size_t n = s.size();
  std::size_t p = at;
  if (++p == n || s[p] != U'!') return false;
  if (++p == n || s[p] != U'-') return false;
  if (++p == n || s[p] != U'-') return false;
  at = p;
  int dashes = 0;
  while (++p < n) {
    const char32_t c = s[p];
    if (IsBlank(c) && dashes >= 2) continue;
    if (c == U'>' && dashes >= 2) {
      at = p;
      break;
    }
    dashes = c == U'-' ? dashes + 1 : 0;
  }
  return true;
}

TagCache ReadTagCache(Text s, const Limits& limits) {
  TagCache cache;
  std::unordered_map<std::u32string, std::vector<std::size_t>> open;  // unpaired start tags by name
  const std::size_t n = s.size();
  for (std::size_t pos = 0; pos < n; ++pos) {
    if (s[pos] != U'<') continue;
    if (SkipComment(s, pos)) continue;
    const std::size_t start = pos++;
    CachedTag tag;
    tag.at = start;
    bool foreign = false;
    for (int i = 0; pos < n && i < 255 && s[pos] != U'>' && !IsCacheBlank(s[pos]); ++i, ++pos) {
      if (s[pos] >= 0x80) foreign = true;
      tag.name += Upper(s[pos]);
    }
    while (pos < n && s[pos] != U'>') ++pos;
    if (pos == n) {  // no '>' after it: not a tag, and nothing further is
      --pos;
      continue;
    }
    if (static_cast<long>(cache.tags.size()) >= limits.maxTags) {
      cache.overTags = true;
      return cache;
    }
    cache.foreignName = cache.foreignName || foreign;
    tag.close = pos;
    const std::size_t index = cache.tags.size();
    tag.end = start + 1 < n && s[start + 1] == U'/';
    const std::u32string key(Key(tag.name).substr(tag.end ? 1 : 0));
    if (tag.end) {
      // The view searches back through every earlier tag for the nearest open one of this name.
      std::vector<std::size_t>& starts = open[key];
      if (starts.empty()) {
        cache.steps += static_cast<long long>(index) + 1;
      } else {
        CachedTag& pair = cache.tags[starts.back()];
        cache.steps += static_cast<long long>(index - starts.back()) + 1;
        pair.paired = true;
        pair.end1 = start;
        pair.end2 = pos + 1;
        starts.pop_back();
      }
      cache.tags.push_back(std::move(tag));
    } else {
      open[key].push_back(index);
      cache.tags.push_back(std::move(tag));
      if (IsRawText(key)) SkipRawText(s, pos, key, cache.foreignName);
    }
    if (cache.steps > limits.maxSteps) {
      cache.overSteps = true;
      return cache;
    }
  }
  return cache;
}

namespace {

// The view's look-up of a tag in its cache: from where the last one was found, one entry at a time.
class Lookup {
public:
  explicit Lookup(const std::vector<CachedTag>& tags) : m_tags(tags) {}
  const CachedTag* Find(std::size_t at, long long& steps) {
    if (m_tags.empty()) return nullptr;
    const long size = static_cast<long>(m_tags.size());
    if (m_tags[static_cast<std::size_t>(m_pos)].at == at) return &m_tags[static_cast<std::size_t>(m_pos)];
    const auto it = std::lower_bound(m_tags.begin(), m_tags.end(), at,
                                     [](const CachedTag& t, std::size_t a) { return t.at < a; });
    const bool found = it != m_tags.end() && it->at == at;
    const long index = static_cast<long>(it - m_tags.begin());
    const bool down = at < m_tags[static_cast<std::size_t>(m_pos)].at;
    if (found) {
      steps += down ? m_pos - index : index - m_pos;
      m_pos = index;
      return &*it;
    }
    steps += down ? m_pos + 1 : size - m_pos;
    m_pos = down ? 0 : size - 1;
    return nullptr;
  }

private:
  const std::vector<CachedTag>& m_tags;
  long m_pos = 0;
};

struct TreeTag {
  std::u32string name;
  std::size_t begin = 0, end1 = 0, end2 = 0;
  bool ending = false;
  bool rawText = false;
};

// A tag as the view's tag object reads it: its name up to a blank, '>' or '/', then its attributes
// with quoted values (a quoted '>' does not end it); begin is one past where it stops.
TreeTag ReadTag(Text s, std::size_t pos, std::size_t endPos, long long& steps) {
  TreeTag tag;
  std::u32string& name = tag.name;
  std::size_t i = pos + 1;
  while (i < endPos) {
    const char32_t c = s[i++];
    if (IsBlank(c) || c == U'>' || c == U'/') break;
    name += Upper(c);
  }
  if (s[i - 1] != U'>') {
    enum { beforeName, inName, beforeEq, beforeValue, inValue } state = beforeName;
    char32_t quote = 0;
    while (i < endPos) {
      const char32_t c = s[i++];
      if (c == U'>' && !(state == inValue && quote != 0)) break;
      switch (state) {
        case beforeName: if (!IsBlank(c)) state = inName; break;
        case inName: if (IsBlank(c)) state = beforeEq; else if (c == U'=') state = beforeValue; break;
        case beforeEq: if (c == U'=') state = beforeValue; else if (!IsBlank(c)) state = inName; break;
        case beforeValue:
          if (!IsBlank(c)) {
            quote = c == U'"' || c == U'\'' ? c : 0;
            state = inValue;
          }
          break;
        case inValue: if ((quote != 0 && c == quote) || (quote == 0 && IsBlank(c))) state = beforeName; break;
      }
    }
  }
  steps += static_cast<long long>(i - pos);
  tag.begin = i;
  tag.rawText = IsRawText(Key(name));
  return tag;
}

long Words(Text s, std::size_t from, std::size_t to) {
  long words = 0;
  bool inWord = false;
  for (std::size_t k = from; k < to; ++k) {
    const char32_t c = s[k];
    if (IsCacheBlank(c)) inWord = false;
    else if (!inWord || c == U'&') {  // an entity may stand for a blank
      inWord = true;
      ++words;
    }
  }
  return words;
}

struct Frame {
  std::size_t i, end, textFrom;
  int depth;
  std::u32string name;  // of the tag whose inside it is
};

std::u32string EndName(Text s, std::size_t i, std::size_t end) {
  std::u32string name;
  for (i += 2; i < end && !IsBlank(s[i]) && s[i] != U'>' && s[i] != U'/'; ++i) name += Upper(s[i]);
  return name;
}

}  // namespace

Tree ReadTree(Text s, const TagCache& cache, const Limits& limits) {
  Tree tree;
  tree.steps = cache.steps;
  Lookup lookup(cache.tags);
  long long rootTags = 0;
  std::vector<Frame> frames{{0, s.size(), 0, 0, {}}};
  while (!frames.empty()) {
    const std::size_t top = frames.size() - 1;
    bool descended = false;
    while (!descended && frames[top].i < frames[top].end) {
      Frame& f = frames[top];
      if (s[f.i] != U'<') {
        ++f.i;
        continue;
      }
      if (f.i > f.textFrom) tree.words += Words(s, f.textFrom, f.i);
      std::size_t at = f.i;
      if (SkipComment(s, at)) {
        f.i = f.textFrom = at + 1;
      } else if (f.i < f.end - 1 && s[f.i + 1] != U'/') {
        TreeTag tag = ReadTag(s, f.i, f.end, tree.steps);
        if (const CachedTag* cached = lookup.Find(f.i, tree.steps)) {
          tag.ending = cached->paired;
          tag.end1 = cached->paired ? cached->end1 : s.size();
          tag.end2 = cached->paired ? cached->end2 : s.size();
        } else {  // not in the cache: the view takes it as running to the end
          tag.ending = true;
          tag.end1 = tag.end2 = s.size();
        }
        tag.end1 = std::min(tag.end1, f.end);
        tag.end2 = std::min(tag.end2, f.end);
        // A tag outside every other is appended after a walk along all such tags before it.
        if (f.depth == 0) tree.steps += rootTags++;
        ++tree.tags;
        tree.depth = std::max(tree.depth, f.depth + 1);
        if (tree.tags > limits.maxTags) tree.overTags = true;
        if (tree.depth > limits.maxDepth) tree.overDepth = true;
        if (tree.steps > limits.maxSteps) tree.overSteps = true;
        if (tree.overTags || tree.overDepth || tree.overSteps) return tree;
        tree.events.push_back({false, f.i, tag.begin, tag.name, tag.end1});
        f.i = f.textFrom = tag.ending ? tag.end2 : tag.begin;
        if (tag.ending && tag.end1 > tag.begin) {
          const int depth = f.depth + 1;
          frames.push_back({tag.rawText ? tag.end1 : tag.begin, tag.end1, tag.begin, depth, std::move(tag.name)});
          descended = true;
        } else if (tag.ending) {
          tree.events.push_back({true, tag.end1, tag.end1, std::move(tag.name)});
        }
      } else {
        tree.events.push_back({true, f.i, f.i, EndName(s, f.i, f.end)});
        while (f.i < f.end && s[f.i] != U'>') ++f.i;
        f.textFrom = f.i < f.end ? f.i + 1 : f.i;
      }
    }
    if (descended) continue;
    const Frame& f = frames[top];
    if (f.end > f.textFrom) tree.words += Words(s, f.textFrom, f.end);
    if (top > 0) tree.events.push_back({true, f.end, f.end, f.name});
    frames.pop_back();
  }
  return tree;
}

std::u32string LineBreaksAsTags(Text inside) {
  std::u32string out;
  out.reserve(inside.size());
  const std::size_t n = inside.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = inside[i];
    if (c == U'<') {
      while (i < n && inside[i] != U'>') out += inside[i++];
      out += U'>';
      if (i == n) return out;
    } else if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < n && inside[i + 1] == U'\n') ++i;
      out += U"<br>";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace metgather::markup
