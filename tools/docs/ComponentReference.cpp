#include "tools/docs/ComponentReference.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"

namespace fs = std::filesystem;

namespace {
// The folders whose headers hold component classes, and the sections they make, in the order
// the reference lists them.
struct Section {
  const char* folder;
  const char* title;
};
constexpr Section kSections[] = {
    {"game", "Levels and triggers"}, {"components", "Level mechanics"}, {"minigames", "Mini-games"},
    {"screens", "Screens"},          {"foundation", "Foundation"},      {"monetization", "Monetization"},
    {"engine", "Engine"},
};

/// One class definition found in a header.
struct HeaderClass {
  std::string header;  // relative to the source root
  std::string base;    // the first base class as written, namespaces dropped
  std::string comment;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trim(std::string s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool IsComment(const std::string& line) { return Trim(line).rfind("//", 0) == 0; }

std::string CommentText(const std::string& line) {
  std::string t = Trim(line);
  t.erase(0, t.find_first_not_of('/'));
  return Trim(t);
}

// The comment block that ends on the line above `line` (a template head in between is skipped).
std::string CommentAbove(const std::vector<std::string>& lines, size_t line) {
  size_t end = line;
  if (end > 0 && Trim(lines[end - 1]).rfind("template", 0) == 0) --end;
  size_t begin = end;
  while (begin > 0 && IsComment(lines[begin - 1])) --begin;
  std::string text;
  for (size_t i = begin; i < end; ++i) text += (text.empty() ? "" : " ") + CommentText(lines[i]);
  return text;
}

// The lines of the file's opening comment, after `#pragma once`.
std::vector<std::string> FileCommentLines(const std::vector<std::string>& lines) {
  size_t i = 0;
  while (i < lines.size() && Trim(lines[i]).rfind("#pragma", 0) != 0) ++i;
  std::vector<std::string> comment;
  for (++i; i < lines.size() && IsComment(lines[i]); ++i) comment.push_back(CommentText(lines[i]));
  return comment;
}

std::string Join(const std::vector<std::string>& lines, size_t begin, size_t end) {
  std::string text;
  for (size_t i = begin; i < end; ++i) text += (text.empty() ? "" : " ") + lines[i];
  return text;
}

// A file that holds a family lists its classes in its opening comment, "- Name: what it does",
// continued on indented lines: the text of the entry for `name`, capitalised.
std::string BulletFor(const std::vector<std::string>& comment, const std::string& name) {
  for (size_t i = 0; i < comment.size(); ++i) {
    if (comment[i].rfind("- " + name + ": ", 0) != 0) continue;
    size_t end = i + 1;
    while (end < comment.size() && !comment[end].empty() && comment[end][0] != '-') ++end;
    std::string text = Join(comment, i, end).substr(name.size() + 4);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
  }
  return "";
}

// "A UI picture: a sprite ... filling the rect. Simple stretches..." -> its first sentence.
std::string FirstSentence(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) return text.substr(0, i + 1);
  return text;
}

bool IsNameChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == ':'; }

// "final : public BaseTrigger, public IPointerDownHandler" -> "BaseTrigger".
std::string FirstBase(const std::string& head) {
  size_t at = head.find(':');
  if (at == std::string::npos) return "";
  std::string rest = head.substr(at + 1);
  for (const char* word : {"public ", "protected ", "private ", "virtual "}) {
    std::string t = Trim(rest);
    if (t.rfind(word, 0) == 0) rest = t.substr(std::string(word).size());
  }
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && IsNameChar(rest[end])) ++end;
  std::string name = rest.substr(0, end);
  size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Every class and struct defined in the headers of the section folders, by unqualified name: a
// line that starts with `class Name` or `struct Name` and reaches `{` before any `;` or
// parenthesis (forward declarations and functions do not).
std::multimap<std::string, HeaderClass> ScanHeaders(const fs::path& root) {
  std::multimap<std::string, HeaderClass> found;
  for (const auto& section : kSections) {
    std::vector<fs::path> headers;
    for (const auto& entry : fs::recursive_directory_iterator(root / section.folder))
      if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
    std::sort(headers.begin(), headers.end());
    for (const auto& path : headers) {
      const std::vector<std::string> lines = Lines(ReadFile(path));
      const std::vector<std::string> fileComment = FileCommentLines(lines);
      for (size_t line = 0; line < lines.size(); ++line) {
        const std::string t = Trim(lines[line]);
        size_t begin = t.rfind("class ", 0) == 0 ? 6 : t.rfind("struct ", 0) == 0 ? 7 : 0;
        if (!begin) continue;
        size_t end = begin;
        while (end < t.size() && IsNameChar(t[end]) && t[end] != ':') ++end;
        const std::string name = t.substr(begin, end - begin);
        std::string head;
        bool definition = false;
        for (size_t k = line; k < lines.size(); ++k) {
          const std::string part = k == line ? t.substr(end) : lines[k];
          size_t stop = part.find_first_of("{;()");
          head += " " + part.substr(0, stop);
          if (stop != std::string::npos) {
            definition = part[stop] == '{';
            break;
          }
        }
        if (name.empty() || !definition) continue;
        HeaderClass c;
        c.header = fs::relative(path, root).generic_string();
        c.base = FirstBase(head);
        // The comment above the class, else its entry in the file's list of classes, else the
        // file's opening comment when the file is named after the class.
        c.comment = CommentAbove(lines, line);
        if (c.comment.empty()) c.comment = BulletFor(fileComment, name);
        if (c.comment.empty() && path.stem() == name) c.comment = Join(fileComment, 0, fileComment.size());
        found.emplace(name, std::move(c));
      }
    }
  }
  return found;
}

// The header of a registered class: a qualified name must be defined in a file that opens its
// namespace.
const HeaderClass* FindHeader(const std::multimap<std::string, HeaderClass>& headers, const fs::path& root,
                              const std::string& className) {
  size_t colons = className.rfind("::");
  const std::string shortName = colons == std::string::npos ? className : className.substr(colons + 2);
  std::vector<const HeaderClass*> candidates;
  auto [b, e] = headers.equal_range(shortName);
  for (auto it = b; it != e; ++it) {
    if (colons != std::string::npos) {
      const std::string ns = className.substr(0, colons);
      const std::string innermost = ns.substr(ns.rfind("::") == std::string::npos ? 0 : ns.rfind("::") + 2);
      if (ReadFile(root / it->second.header).find("namespace " + innermost) == std::string::npos) continue;
    }
    candidates.push_back(&it->second);
  }
  return candidates.size() == 1 ? candidates[0] : nullptr;
}

std::string Anchor(const std::string& name) {
  std::string a;
  for (char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch))) a += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return a;
}

std::string Cell(std::string text) {
  std::string out;
  for (char ch : text) out += ch == '|' ? std::string("\\|") : std::string(1, ch);
  return out;
}

// The value in code marks, wide enough that backticks inside stay literal.
std::string Code(const std::string& text) {
  if (text.find('`') == std::string::npos) return "`" + Cell(text) + "`";
  return "`` " + Cell(text) + " ``";
}

const char* ArgName(size_t kind) {
  static const char* names[] = {"", "bool", "int", "float", "text"};
  return names[kind];
}

struct Entry {
  const RegisteredType* type;
  const HeaderClass* header;
  size_t section;
  std::string folder;  // the header's folder
};

class Writer {
 public:
  Writer(const fs::path& root, std::vector<std::string>& problems) : root_(root), problems_(problems) {}

  std::string Run() {
    const auto headers = ScanHeaders(root_);
    for (const auto& [name, type] : ComponentRegistry::Instance().All()) {
      const std::string className = type.className();
      const HeaderClass* h = FindHeader(headers, root_, className);
      if (!h) {
        problems_.push_back(fmt::format("no single header under the source folders defines class {} (component '{}')",
                                        className, name));
        continue;
      }
      if (FirstSentence(h->comment).empty())
        problems_.push_back(fmt::format("{}: class {} needs a comment that says what it is for", h->header, name));
      size_t section = 0;
      while (section < std::size(kSections) && h->header.rfind(std::string(kSections[section].folder) + "/", 0) != 0)
        ++section;
      entries_.push_back({&type, h, section, fs::path(h->header).parent_path().generic_string()});
    }
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.section, a.folder, a.type->name) < std::tie(b.section, b.folder, b.type->name);
    });
    for (auto& e : entries_) byName_[e.type->name] = &e;

    Intro();
    Index();
    for (size_t s = 0; s < std::size(kSections); ++s) {
      bool any = false;
      for (const auto& e : entries_) {
        if (e.section != s) continue;
        if (!any) out_ << "\n## " << kSections[s].title << "\n";
        any = true;
        WriteComponent(e);
      }
    }
    Records();
    return out_.str();
  }

 private:
  void Intro() {
    out_ << "# Components\n\n"
            "<!-- Written by scripts/docs from the field tables and the class headers: do not edit. -->\n\n"
            "Every component a template may name (see [templates.md](templates.md)), with what it is for, the class "
            "it derives from, the fields a template may set and the methods that event bindings (`\"calls\"`) may "
            "call. A field left out of a template keeps the default shown. Inherited fields come after a "
            "component's own, with the class that declares them. A component marked *abstract* is never added to "
            "an object (its fields take the defaults of the component that derives from it); a reference's "
            "`\"component\"` may name it to find any component derived from it.\n";
  }

  void Index() {
    for (size_t s = 0; s < std::size(kSections); ++s) {
      bool any = false;
      for (const auto& e : entries_) {
        if (e.section != s) continue;
        if (!any) out_ << "\n**" << kSections[s].title << "**\n\n| component | what it is for |\n| --- | --- |\n";
        any = true;
        out_ << "| [" << e.type->name << "](#" << Anchor(e.type->name) << ") | " << Cell(FirstSentence(e.header->comment))
             << " |\n";
      }
    }
  }

  // The registered classes above `e`, nearest first, following the headers' base classes.
  std::vector<const Entry*> Ancestors(const Entry& e) {
    std::vector<const Entry*> chain;
    std::set<std::string> seen{e.type->name};
    for (std::string base = e.header->base; !base.empty() && seen.insert(base).second;) {
      auto it = byName_.find(base);
      if (it == byName_.end()) break;  // engine bases without fields (Behaviour, Component)
      chain.push_back(it->second);
      base = it->second->header->base;
    }
    return chain;
  }

  // The ancestor that declares `name`: the farthest one whose table has it; null for the class itself.
  template <class Has>
  static const Entry* Declarer(const std::vector<const Entry*>& chain, Has has) {
    const Entry* owner = nullptr;
    for (const Entry* a : chain)
      if (has(*a->type->fields())) owner = a;
    return owner;
  }

  std::string Link(const std::string& name) {
    return byName_.count(name) ? "[" + name + "](#" + Anchor(name) + ")" : Code(name);
  }

  // The field's kind, with links to a referenced component or a record.
  std::string Kind(const FieldEntry& f) {
    std::string kind = f.type;
    if (f.record) {
      const std::string record = kind.substr(kind.rfind(' ') == std::string::npos ? 0 : kind.rfind(' ') + 1);
      records_.emplace(record, f.record);
      return Cell(kind.substr(0, kind.size() - record.size())) + "[" + record + "](#" + Anchor(record) + ")";
    }
    size_t ref = kind.rfind("ref to ");
    if (ref != std::string::npos && byName_.count(kind.substr(ref + 7)))
      return Cell(kind.substr(0, ref + 7)) + Link(kind.substr(ref + 7));
    return Cell(kind);
  }

  // A default-made component of the type on an inert object, and the object, for its defaults.
  std::pair<std::shared_ptr<Template>, const void*> Sample(const RegisteredType& type) {
    std::string text;
    if (type.name == "Transform") text = R"({"format": 1, "root": {}})";
    else if (type.isTransform) text = R"({"format": 1, "root": {"rect": {}}})";
    else text = fmt::format(R"({{"format": 1, "root": {{"components": [{{"type": {}}}]}}}})", Json(type.name).dump());
    std::string error;
    auto sample = ParseTemplate("components.md", text, error);
    if (!sample) {
      problems_.push_back(fmt::format("'{}' cannot be made for its defaults: {}", type.name, error));
      return {};
    }
    Component* made = sample->root()->components().back().get();
    if (type.isTransform) made = sample->root()->transform();
    return {sample, type.constSelf(made)};
  }

  void WriteComponent(const Entry& e) {
    const RegisteredType& type = *e.type;
    out_ << "\n### " << type.name << "\n\n";
    std::string line = Code(e.header->header);
    if (!e.header->base.empty()) line += " · derives from " + Link(e.header->base);
    if (!type.type) line += " · *abstract*";
    out_ << line << "\n\n" << FirstSentence(e.header->comment) << "\n";

    const std::vector<const Entry*> chain = Ancestors(e);
    const FieldTable& table = *type.fields();
    if (!table.fields.empty()) {
      auto [sample, self] = type.type ? Sample(type) : std::pair<std::shared_ptr<Template>, const void*>{};
      WriteContext w;
      if (sample) w.root = sample->root();
      std::vector<std::pair<const Entry*, const FieldEntry*>> rows;
      for (const auto& f : table.fields)
        rows.emplace_back(Declarer(chain, [&](const FieldTable& t) { return t.FindField(f.name) != nullptr; }), &f);
      // Own fields first, then each ancestor's, nearest first; declaration order within each.
      auto rank = [&](const Entry* owner) {
        return owner ? static_cast<size_t>(std::find(chain.begin(), chain.end(), owner) - chain.begin()) + 1 : 0;
      };
      std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
      // An abstract class has no defaults of its own: each derived component lists its own.
      if (self) out_ << "\n| field | kind | default | from |\n| --- | --- | --- | --- |\n";
      else out_ << "\n| field | kind | from |\n| --- | --- | --- |\n";
      for (const auto& [owner, f] : rows) {
        out_ << "| `" << f->name << "` | " << Kind(*f) << " | ";
        if (self) out_ << Code(FormatFieldValue(f->write(self, w))) << " | ";
        out_ << (owner ? Link(owner->type->name) : "") << " |\n";
      }
    }
    if (!table.methods.empty()) {
      out_ << "\nEvent bindings may call:";
      bool first = true;
      for (const auto& m : table.methods) {
        const Entry* owner =
            Declarer(chain, [&](const FieldTable& t) { return t.FindMethod(m.name) != nullptr; });
        out_ << (first ? " " : ", ") << "`" << m.name << "(" << ArgName(m.argKind) << ")`";
        if (owner) out_ << " (" << owner->type->name << ")";
        first = false;
      }
      out_ << ".\n";
    }
  }

  void Records() {
    if (records_.empty()) return;
    out_ << "\n## Records\n\nGroups of fields, written as a JSON object (`{\"field\": value}`) inside a component's "
            "field.\n";
    // A record may hold records of its own: list those that turn up while writing.
    std::set<std::string> done;
    while (true) {
      auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return !done.count(r.first); });
      if (it == records_.end()) break;
      const std::string name = it->first;
      const FieldTable& table = it->second();
      done.insert(name);
      out_ << "\n### " << name << "\n\n| field | kind | default |\n| --- | --- | --- |\n";
      const Json defaults = table.recordDefaults ? table.recordDefaults() : Json::object();
      for (const auto& f : table.fields) {
        std::string value = defaults.contains(f.name) ? Code(FormatFieldValue(defaults[f.name])) : "";
        out_ << "| `" << f.name << "` | " << Kind(f) << " | " << value << " |\n";
      }
    }
  }

  fs::path root_;
  std::vector<std::string>& problems_;
  std::vector<Entry> entries_;
  std::map<std::string, const Entry*> byName_;
  std::map<std::string, const FieldTable& (*)()> records_;
  std::ostringstream out_;
};
}  // namespace

std::string ComponentReference(const std::filesystem::path& sourceRoot, std::vector<std::string>& problems) {
  return Writer(sourceRoot, problems).Run();
}
