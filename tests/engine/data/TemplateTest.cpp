/*
 * Feeds template, settings and scene JSON to the engine's loaders and checks the live objects,
 * error lines and lifecycle calls that result. The JSON names components by string, so both
 * fixtures register the test types before a test runs. TemplateTest parses text directly and
 * instantiates it, while ResourceTest writes files into temporary asset roots and goes through
 * Resources and the world's scene loading. Holder is the component whose fields the JSON fills,
 * and Target is what its references and bound calls land on. The scene in kWiredScene serves both
 * paths: played moved and cloned from its template, and loaded repeatedly by index.
 */
#include <filesystem>
#include <fstream>

#include "engine/data/CallList.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SettingsAsset.h"
#include "engine/data/Template.h"
#include "tests/support/TempAssetRoots.h"
#include "tests/support/WorldFixture.h"

namespace {
enum class Mood { Calm, Angry };
// The order of the pairs is visible to authors: it gives the parse error "expected one of Calm,
// Angry" and the field kind "Calm / Angry", both checked below.
constexpr auto EnumNames(Mood) { return std::array{std::pair{Mood::Calm, "Calm"}, std::pair{Mood::Angry, "Angry"}}; }

// A record held in a list, not a component, so it is described but not registered. Its marker
// checks that references are also resolved inside list elements, as in steps[0].marker.
struct Step {
  std::string label;
  std::vector<int> values;
  Ref<GameObject> marker;
  static void Describe(Fields<Step> f) {
    f("label", &Step::label);
    f("values", &Step::values);
    f("marker", &Step::marker);
  }
};

// The receiving end of references and bound calls. Each instance keeps its own hits and last,
// which shows whether a call reached the clone or the original, and awoke tells a live instance
// from one resting in a stored template.
class Target : public Behaviour {
 public:
  int hits = 0;
  std::string last;
  bool awoke = false;
  void Awake() override { awoke = true; }
  void Hit() { ++hits; }
  void Say(std::string text) { last = std::move(text); }
  static void Describe(Fields<Target> f) {
    // Describing a method here is what lets a call list bind it by name. The fields are left out,
    // so JSON cannot set them. Say fixes the argument check too: passing 3 fails with "the method
    // takes a string".
    f.method("Hit", &Target::Hit);
    f.method("Say", &Target::Say);
  }
};

// Registered by itself as well as through Holder, so that a Ref<Base> can be tested against an
// object that carries only the derived component.
class Base : public Behaviour {
 public:
  int baseValue = 1;
  static void Describe(Fields<Base> f) { f("baseValue", &Base::baseValue); }
};

// The initial values are part of the tests: the field table test prints them as defaults, and
// several differ from an empty value so that reading "" or null from JSON is a visible change.
class Holder : public Base {
 public:
  bool flag = false;
  int count = 0;
  int64_t big = 0;
  float ratio = 0.5f;
  double precise = 0;
  std::string text = "default";
  std::optional<std::string> maybe = "set";
  Mood mood = Mood::Calm;
  Vector2 size{};
  Vector3 offset{};
  Quaternion turn{};
  Color tint = Color::white();
  Rect area{};
  Ref<GameObject> other;
  Ref<Target> target;
  Ref<Base> anyBase;
  std::vector<Ref<Target>> targets;
  std::vector<Step> steps;
  std::vector<bool> switches;
  CallList onDone;
  static void Describe(Fields<Holder> f) {
    // Adds the inherited baseValue to Holder's own table. Without this call, "baseValue" in the
    // JSON would be reported as an unknown field of Holder.
    Base::Describe(f);
    f("flag", &Holder::flag)("count", &Holder::count)("big", &Holder::big)("ratio", &Holder::ratio);
    f("precise", &Holder::precise)("text", &Holder::text)("maybe", &Holder::maybe)("mood", &Holder::mood);
    f("size", &Holder::size)("offset", &Holder::offset)("turn", &Holder::turn)("tint", &Holder::tint);
    f("area", &Holder::area)("other", &Holder::other)("target", &Holder::target)("anyBase", &Holder::anyBase);
    f("targets", &Holder::targets)("steps", &Holder::steps)("switches", &Holder::switches)("onDone", &Holder::onDone);
  }
};

// The strings are the names that the "type" and "component" keys of the JSON use, so renaming one
// here means changing the JSON and the expected error texts as well.
void RegisterTestTypes() {
  auto& r = ComponentRegistry::Instance();
  RegisterDataComponents(r);
  r.Add<Target>("Target");
  r.Add<Base>("Base");
  r.Add<Holder>("Holder");
  r.Add<Recorder>("Recorder");
}

// One object holding every value kind, with references to its children.
const char* kGood = R"({
  "format": 1,
  "root": {
    "name": "Level", "layer": 3,
    "transform": {"position": [1, 2], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
    "components": [{"type": "Holder", "fields": {
      "baseValue": 7, "flag": true, "count": -3, "big": 9007199254740993, "ratio": 0.25, "precise": 0.1,
      "text": "", "maybe": null, "mood": "Angry", "size": [3, 4], "offset": [1, 2, 3], "turn": [0, 0, 45],
      "tint": "#ff000080", "area": [0, 0, 10, 20],
      "other": {"ref": "A/B"}, "target": {"ref": "A", "component": "Target"}, "anyBase": {"ref": "."},
      "targets": [{"ref": "A"}, {"ref": "A/B"}],
      "steps": [{"label": "one", "values": [1, 2], "marker": {"ref": "A"}}], "switches": [false, true],
      "onDone": {"calls": [{"target": {"ref": "A", "component": "Target"}, "method": "Hit"},
                           {"target": {"ref": "A/B", "component": "Target"}, "method": "Say", "args": ["hi"]},
                           {"target": {"ref": "A/B"}, "method": "SetActive", "args": [false]}]}
    }}],
    "children": [
      {"name": "A", "components": [{"type": "Target"}],
       "children": [{"name": "B", "active": true, "components": [{"type": "Target", "enabled": false}]}]}
    ]
  }
})";

class TemplateTest : public WorldFixture {
 protected:
  void SetUp() override { RegisterTestTypes(); }
  // The fixed path is what the expected error lines start with. The message is copied out only if
  // the caller passes a string; a null result alone marks a failed parse.
  std::shared_ptr<Template> Parse(const std::string& text, std::string* error = nullptr) {
    std::string e;
    auto t = ParseTemplate("Levels/Test.json", text, e);
    if (error) *error = e;
    return t;
  }
};
}  // namespace

TEST_F(TemplateTest, LoadsEveryValueKindAndWiresReferencesIntoTheClone) {
  auto tpl = Parse(kGood);
  ASSERT_TRUE(tpl);
  GameObject* level = Instantiate(*tpl);
  ASSERT_TRUE(level);
  // Instantiating adds the suffix to the root's name; the children keep theirs, which is why
  // Find("A/B") works on the clone.
  EXPECT_EQ(level->name, "Level(Clone)");
  EXPECT_EQ(level->layer, 3);
  // The JSON gives only two numbers, so z falls back to 0.
  EXPECT_EQ(level->transform()->localPosition(), Vector3(1, 2, 0));
  // Compared with a tolerance because the angle has been through a quaternion and back.
  EXPECT_NEAR(level->transform()->localEulerAngles().z, 90, 1e-3);

  auto* h = level->GetComponent<Holder>();
  ASSERT_TRUE(h);
  GameObject* a = level->transform()->Find("A")->gameObject();
  GameObject* b = level->transform()->Find("A/B")->gameObject();
  EXPECT_EQ(h->baseValue, 7);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->count, -3);
  // This is 2^53 + 1, which a double cannot hold: read through one it would become
  // 9007199254740992. The check proves that integers keep all their digits.
  EXPECT_EQ(h->big, 9007199254740993LL);
  EXPECT_FLOAT_EQ(h->ratio, 0.25f);
  EXPECT_DOUBLE_EQ(h->precise, 0.1);
  // The default is "default", so an empty result shows that an empty string in the JSON is a value
  // and not treated as absent.
  EXPECT_EQ(h->text, "");
  // The field starts as "set"; null in the JSON has to clear it.
  EXPECT_FALSE(h->maybe.has_value());
  EXPECT_EQ(h->mood, Mood::Angry);
  EXPECT_EQ(h->size, Vector2(3, 4));
  EXPECT_EQ(h->offset, Vector3(1, 2, 3));
  EXPECT_NEAR(h->turn.eulerAngles().z, 45, 1e-3);
  // The last two digits of "#ff000080" are alpha, 0x80 = 128. The comparison is made in bytes
  // because the field stores the colour as floats.
  EXPECT_EQ(Color32(h->tint), Color32(255, 0, 0, 128));
  EXPECT_EQ(h->area, (Rect{0, 0, 10, 20}));
  EXPECT_EQ(h->other.get(), b);
  EXPECT_EQ(h->target.get(), a->GetComponent<Target>());
  // The path "." means the object that holds the reference. No component name is given, so the
  // field's type decides, and Holder matches because it derives from Base.
  EXPECT_EQ(h->anyBase.get(), h);
  ASSERT_EQ(h->targets.size(), 2u);
  // This entry is just {"ref": "A/B"}: the component to look for comes from the element type of
  // the list.
  EXPECT_EQ(h->targets[1].get(), b->GetComponent<Target>());
  ASSERT_EQ(h->steps.size(), 1u);
  EXPECT_EQ(h->steps[0].values, (std::vector<int>{1, 2}));
  EXPECT_EQ(h->steps[0].marker.get(), a);
  EXPECT_EQ(h->switches, (std::vector<bool>{false, true}));

  // Instantiate has already woken the clone by the time it returns; no frame has been run.
  EXPECT_TRUE(a->GetComponent<Target>()->awoke);
  EXPECT_FALSE(b->GetComponent<Target>()->enabled());
  // Runs the three calls of the list: Hit on A, Say("hi") on B, then SetActive(false) on B. Checks
  // on B's active state must therefore allow for this line.
  h->onDone.Invoke();
  EXPECT_EQ(a->GetComponent<Target>()->hits, 1);
  EXPECT_EQ(b->GetComponent<Target>()->last, "hi");
  EXPECT_FALSE(b->activeSelf());

  // The stored template is untouched and inert.
  EXPECT_FALSE(tpl->root()->GetComponentInChildren<Target>(true)->awoke);
  // B was switched off in the clone by the call above. The template's B still being active shows
  // that the calls were bound to the clone's objects.
  EXPECT_EQ(tpl->root()->transform()->Find("A/B")->gameObject()->activeSelf(), true);
  EXPECT_EQ(FindObjectsOfType<Target>().size(), 1u);  // B is inactive now; the store is not searched
}

// References by path read the tree as Transform::Find does: the first sibling of a name at each
// step, a trailing slash ignored, an empty step naming nothing.
TEST_F(TemplateTest, ReferencePathsPickWhatFindPicks) {
  // "A/C" separates a first-match walk from one that backtracks: C exists only under the second A.
  // No results are listed here, because Find itself supplies the expected answer for each path.
  const char* paths[] = {"A", "A/B", "A/C", "A/", "A//B", "Z", "A/B/", "/A"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    const std::string text = std::string(R"({"format": 1, "root": {"name": "R",
        "components": [{"type": "Holder", "fields": {"other": {"ref": ")") + path + R"("}}}],
        "children": [{"name": "A", "children": [{"name": "B"}]}, {"name": "A", "children": [{"name": "C"}]}]}})";
    // Find runs on the inert tree that a load of the same tree without the reference builds.
    auto plain = Parse(R"({"format": 1, "root": {"name": "R",
        "children": [{"name": "A", "children": [{"name": "B"}]}, {"name": "A", "children": [{"name": "C"}]}]}})");
    ASSERT_TRUE(plain);
    // A null here means the path names nothing, and then the parse below has to fail as a whole
    // instead of leaving the reference empty.
    Transform* expected = plain->root()->transform()->Find(path);
    std::string error;
    auto tpl = Parse(text, &error);
    if (!expected) {
      EXPECT_FALSE(tpl);
      EXPECT_NE(error.find("unresolved reference"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(tpl) << error;
    // The reference is read from the template's own tree, before any cloning, so it is already
    // resolved once parsing is done.
    GameObject* got = tpl->root()->GetComponent<Holder>()->other.get();
    ASSERT_TRUE(got);
    // The same place in the tree: compare the chain of sibling indices up to the root.
    auto chain = [](const Transform* t) {
      std::vector<int> at;
      // Indices are collected from the leaf upwards and the root's own is left out. B under the
      // first A gives {0, 0} and C under the second A gives {0, 1}. Pointers could not be
      // compared, since the two trees come from separate parses.
      for (; t->parent(); t = t->parent()) at.push_back(t->GetSiblingIndex());
      return at;
    };
    EXPECT_EQ(chain(got->transform()), chain(expected));
  }
}

TEST_F(TemplateTest, BrokenInputsGiveOneLineNamingTheFileAndPath) {
  struct Case {
    const char* json;
    // The beginning of the message, not necessarily all of it.
    const char* error;
  };
  // The middle part of each message is a path of keys and list indices:
  // /root/components/0/fields/steps/0/values/1 is the "x" in [1, "x"]. A bad reference is reported
  // at its field, without the "ref" key. The two bad counts differ on purpose: 1.5 is no integer,
  // while 3000000000 is one but exceeds the int maximum of 2147483647. Unknown methods and wrong
  // argument types are also caught while parsing, not when the call list is invoked.
  const Case cases[] = {
      {R"({"format": 1, "root": )", "Levels/Test.json: bad JSON: "},
      {R"({"root": {}})", "Levels/Test.json: /format: expected \"format\": 1"},
      {R"({"format": 1, "root": {"name": 5}})", "Levels/Test.json: /root/name: expected a string"},
      {R"({"format": 1, "root": {"colour": 1}})", "Levels/Test.json: /root/colour: unknown key 'colour' of an object"},
      {R"({"format": 1, "root": {"components": [{"type": "Nope"}]}})",
       "Levels/Test.json: /root/components/0/type: unknown component type 'Nope'"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"cuont": 1}}]}})",
       "Levels/Test.json: /root/components/0/fields/cuont: unknown field 'cuont' of Holder"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"count": 1.5}}]}})",
       "Levels/Test.json: /root/components/0/fields/count: expected an integer"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"count": 3000000000}}]}})",
       "Levels/Test.json: /root/components/0/fields/count: integer out of range"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"mood": "Sad"}}]}})",
       "Levels/Test.json: /root/components/0/fields/mood: expected one of Calm, Angry"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"tint": "red"}}]}})",
       "Levels/Test.json: /root/components/0/fields/tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"other": {"ref": "Gone"}}}]}})",
       "Levels/Test.json: /root/components/0/fields/other: unresolved reference 'Gone'"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"target": {"ref": "."}}}]}})",
       "Levels/Test.json: /root/components/0/fields/target: '.' has no matching component"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"steps": [{"values": [1, "x"]}]}}]}})",
       "Levels/Test.json: /root/components/0/fields/steps/0/values/1: expected an integer"},
      {R"({"format": 1, "root": {"components": [{"type": "Holder", "fields": {"onDone": {"calls": [
           {"target": {"ref": "."}, "method": "Explode"}]}}}]}})",
       "Levels/Test.json: /root/components/0/fields/onDone/calls/0: no bindable method 'Explode' on '.'"},
      {R"({"format": 1, "root": {"components": [{"type": "Target"}, {"type": "Holder", "fields": {"onDone": {"calls": [
           {"target": {"ref": ".", "component": "Target"}, "method": "Say", "args": [3]}]}}}]}})",
       "Levels/Test.json: /root/components/1/fields/onDone/calls/0: the method takes a string"},
      {R"({"format": 1, "root": {"children": [{"components": [{"type": "Transform"}]}]}})",
       "Levels/Test.json: /root/children/0/components/0/type: 'Transform' cannot be added as a component"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.json, &error)) << c.json;
    // Cuts the message to the length of the expected text, so that the JSON library's own wording
    // after "bad JSON: " does not matter.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
  }
  // Nothing half-built is left behind.
  EXPECT_EQ(FindObjectsOfType<Holder>(true).size(), 0u);
}

// The rule under test: a reference to something within the cloned tree moves to the copy of that
// thing, and a reference to anything outside keeps pointing at the original.
TEST_F(TemplateTest, CloningALiveObjectRemapsInsideReferencesOnly) {
  GameObject* outside = GameObject::Create("outside");
  Target* outsideTarget = outside->AddComponent<Target>();
  GameObject* root = GameObject::Create("root");
  Holder* h = root->AddComponent<Holder>();
  GameObject* child = GameObject::Create("child", root->transform());
  Target* childTarget = child->AddComponent<Target>();
  h->other = child;
  h->target = outsideTarget;
  // One inside and one outside target in the same list, so remapping has to be decided per
  // element.
  h->targets = {childTarget, outsideTarget};
  h->count = 42;
  h->onDone.calls.push_back({childTarget, "Hit", {}});
  child->transform()->SetLocalPosition({5, 0, 0});

  // Passing a component clones the whole object it sits on, children included, and returns the
  // matching component of the copy.
  Holder* copy = Instantiate(h);
  ASSERT_TRUE(copy);
  GameObject* clone = copy->gameObject();
  EXPECT_EQ(clone->name, "root(Clone)");
  EXPECT_EQ(copy->count, 42);
  // Looked up through the clone's own hierarchy and not through copy's references, so the
  // comparisons below do not rest on what they are checking.
  Target* cloneChild = clone->transform()->GetChild(0)->gameObject()->GetComponent<Target>();
  EXPECT_EQ(copy->other.get(), cloneChild->gameObject());
  EXPECT_EQ(copy->target.get(), outsideTarget);
  EXPECT_EQ(copy->targets[0].get(), cloneChild);
  EXPECT_EQ(copy->targets[1].get(), outsideTarget);
  EXPECT_EQ(cloneChild->transform()->localPosition(), Vector3(5, 0, 0));
  // Calls are remapped like fields. If the binding still pointed into the original tree,
  // childTarget would count the hit and the clone would stay at 0.
  copy->onDone.Invoke();
  EXPECT_EQ(cloneChild->hits, 1);
  EXPECT_EQ(childTarget->hits, 0);
}

namespace {
// A settings file is a plain object of these fields, with no "format" or "type" key. The non-empty
// defaults show which fields a file left untouched.
struct Tuning : SettingsAsset {
  int lives = 3;
  std::vector<int> order{1, 2};
  std::string title = "Quirk";
  static void Describe(Fields<Tuning> f) {
    f("lives", &Tuning::lives)("order", &Tuning::order)("title", &Tuning::title);
  }
};

// A built-in root and a mod root in a temporary folder.
class ResourceTest : public WorldFixture {
 protected:
  void SetUp() override { RegisterTestTypes(); }
  // The relative path starts with the root's folder, "builtin/" or "mod/", and has an extension.
  // Resources::Load takes the path without either.
  void Write(const std::string& relative, const std::string& text) { roots.Write(relative, text); }
  // The order sets precedence: mod comes after builtin, so its copy of Notes/a.txt is the one
  // loaded.
  TempAssetRoots roots{{"builtin", "mod"}};
};
}  // namespace

TEST_F(ResourceTest, LaterRootsOverrideAndMissingIsNull) {
  Write("builtin/Settings/Tuning.json", R"({"lives": 5})");
  Write("builtin/Notes/a.txt", "from builtin");
  Write("mod/Notes/a.txt", "from mod");
  auto tuning = Resources::Load<Tuning>("Settings/Tuning");
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->lives, 5);
  EXPECT_EQ(tuning->order, (std::vector<int>{1, 2}));  // absent fields keep their defaults
  // Compares the shared pointers, not the contents: a second load has to return the very same
  // object.
  EXPECT_EQ(Resources::Load<Tuning>("Settings/Tuning"), tuning);  // cached
  EXPECT_EQ(Resources::Load<TextAsset>("Notes/a")->text, "from mod");
  EXPECT_EQ(Resources::Load<TextAsset>("Notes/none"), nullptr);

  // Capturing starts only here, so the expected lines cover the two rejected paths and not the
  // lookup of Notes/none above.
  LogCapture log;
  // A path that climbs out with ".." and an absolute one are both refused with an error line of
  // their own.
  EXPECT_EQ(Resources::Load<TextAsset>("../escape"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"Bad resource path '../escape'", "Bad resource path '/etc/passwd'"}));
}

TEST_F(ResourceTest, BrokenSettingsAreNullWithOneLineAndUnusedAssetsUnload) {
  Write("builtin/Settings/Tuning.json", R"({"lives": "many"})");
  LogCapture log;
  EXPECT_EQ(Resources::Load<Tuning>("Settings/Tuning"), nullptr);
  // The line names the asset by its path inside the root, and the path after it starts at the
  // settings object itself, with no /root in front.
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"Settings/Tuning.json: /lives: expected an integer"}));

  Write("builtin/Notes/a.txt", "x");
  auto held = Resources::Load<TextAsset>("Notes/a");
  Write("builtin/Notes/b.txt", "y");
  // The result is dropped at once, so after this line nothing in the test holds Notes/b, whereas
  // Notes/a stays referenced by held.
  Resources::Load<TextAsset>("Notes/b");
  // The two notes only: the settings file that failed to load above takes no place in the cache.
  EXPECT_EQ(Resources::CachedCount(), 2u);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::CachedCount(), 1u);
  // Getting the held pointer back shows that the sweep removed Notes/b and kept the asset still in
  // use.
  EXPECT_EQ(Resources::Load<TextAsset>("Notes/a"), held);
}

TEST_F(ResourceTest, ScenesComeFromTheSceneListAndKeepTheKeptRoots) {
  Write("builtin/Settings/SceneList.json", R"({"scenes": ["Scenes/Loader", "Scenes/Game"]})");
  Write("builtin/Scenes/Loader.json", R"({"format": 1, "roots": [{"name": "Boot"}]})");
  Write("builtin/Scenes/Game.json",
        R"({"format": 1, "roots": [{"name": "Board", "components": [{"type": "Target"},
              {"type": "Holder", "fields": {"other": {"ref": "Hud/Counter"}}}]},
            {"name": "Hud", "components": [{"type": "Holder", "fields": {"target": {"ref": "Board", "component": "Target"}}}],
             "children": [{"name": "Counter"}]}]})");
  // The indices passed to LoadScene follow the order of SceneList.json: 0 is Scenes/Loader and 1
  // is Scenes/Game.
  InstallSceneLoading(world);
  world.LoadScene(0);
  Step();
  ASSERT_EQ(world.activeScene().roots().size(), 1u);
  GameObject* boot = world.activeScene().roots()[0].get();
  EXPECT_EQ(boot->name, "Boot");
  // Moves Boot out of the active scene. Loading the next scene then replaces the active roots with
  // Board and Hud, while Boot remains as the single root of the kept scene.
  DontDestroyOnLoad(boot);
  world.LoadScene(1);
  Step();
  ASSERT_EQ(world.activeScene().roots().size(), 2u);
  EXPECT_EQ(world.keptScene().roots().size(), 1u);
  auto* hud = world.activeScene().roots()[1]->GetComponent<Holder>();
  // In a scene, the first step of a reference path is the name of a root, so Hud can reach Board's
  // Target although neither is a parent of the other.
  EXPECT_EQ(hud->target.get(), world.activeScene().roots()[0]->GetComponent<Target>());
  // A root that points into a later root points into its clone too.
  EXPECT_EQ(world.activeScene().roots()[0]->GetComponent<Holder>()->other.get(),
            world.activeScene().roots()[1]->transform()->GetChild(0)->gameObject());

  LogCapture log;
  // The list has two entries, so index 7 must produce one error line and no load.
  world.LoadScene(7);
  Step();
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"Scene 7 is not in the scene list"}));
}

// The game scene is read on a worker thread while the loader scene runs: its faults are
// reported when it loads, in the same words as a load that was not read ahead.
TEST_F(ResourceTest, ASceneReadAheadReportsItsFaultWhenItLoads) {
  Write("builtin/Settings/SceneList.json", R"({"scenes": ["Scenes/Loader", "Scenes/Game"]})");
  Write("builtin/Scenes/Loader.json", R"({"format": 1, "roots": [{"name": "Boot"}]})");
  Write("builtin/Scenes/Game.json", R"({"format": 1, "roots": [{"name": "Board"},]})");
  InstallSceneLoading(world);
  world.LoadScene(0);
  Step();
  // Each call opens its own LogCapture, so the two loads can be compared line for line.
  auto errorsOfLoadingTheGame = [&] {
    LogCapture log;
    world.LoadScene(1);
    Step();
    return log.Lines(LogLevel::Error);
  };
  const std::vector<std::string> ahead = errorsOfLoadingTheGame();
  // The first line is the parse fault caused by the trailing comma in Game.json, the second the
  // scene loader's own summary.
  ASSERT_EQ(ahead.size(), 2u);
  EXPECT_EQ(ahead[1], "Scene 1 (Scenes/Game) could not be loaded");
  EXPECT_EQ(errorsOfLoadingTheGame(), ahead);  // no longer read ahead: a failed scene is not kept

  // Read ahead, then loaded: the same objects as a load that was not.
  Write("builtin/Scenes/Game.json", R"({"format": 1, "roots": [{"name": "Board", "children": [{"name": "Cell"}]}]})");
  // Going back to the loader scene after the file was rewritten starts a new read ahead, which has
  // to pick up the corrected text and not the earlier failure.
  world.LoadScene(0);
  Step();
  world.LoadScene(1);
  Step();
  ASSERT_EQ(world.activeScene().roots().size(), 1u);
  EXPECT_EQ(world.activeScene().roots()[0]->name, "Board");
  EXPECT_EQ(world.activeScene().roots()[0]->transform()->GetChild(0)->gameObject()->name, "Cell");
}

namespace {
// A scene whose roots point at each other and into each other's children, with an inactive
// root, an inactive child and a disabled component.
const char* kWiredScene = R"({"format": 1, "roots": [
  {"name": "Board", "components": [{"type": "Recorder"}, {"type": "Holder", "fields": {
     "other": {"ref": "Hud/Counter"}, "target": {"ref": "Hud", "component": "Target"},
     "targets": [{"ref": "Board/Cell"}, {"ref": "Later"}], "steps": [{"marker": {"ref": "Board/Off"}}],
     "onDone": {"calls": [{"target": {"ref": "Hud/Counter"}, "method": "SetActive", "args": [false]},
                          {"target": {"ref": "Later"}, "method": "SetActive", "args": [true]}]}}}],
   "children": [{"name": "Cell", "components": [{"type": "Recorder"}, {"type": "Target"}]},
                {"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]},
  {"name": "Hud", "components": [{"type": "Target"}, {"type": "Recorder", "enabled": false}],
   "children": [{"name": "Counter", "components": [{"type": "Recorder"}]}]},
  {"name": "Later", "active": false, "components": [{"type": "Recorder"}, {"type": "Target"}]}]})";

// The path must exist: the result of Find is used without a check.
GameObject* Child(GameObject* o, const char* path) { return o->transform()->Find(path)->gameObject(); }

// kWiredScene instantiated in a world of its own, cloned or moved out of its template, then
// played for two frames with some of it switched on and off, and torn down with its world:
// every lifecycle call and log line in order. Where its references land is checked on the way.
std::vector<std::string> PlayWiredScene(bool move) {
  // The call log is shared between runs, so entries left by an earlier run would otherwise end up
  // in this one's result.
  CallLog().clear();
  // Declared outside the block below so that it still captures what is logged while the world is
  // being destroyed.
  LogCapture log;
  {
    // Destroying this world at the end of the block is what produces the final OnDisable and
    // OnDestroy calls.
    World world;
    std::string error;
    std::shared_ptr<Template> scene = ParseTemplate("Scenes/Wired.json", kWiredScene, error);
    if (!scene) {
      // Failures are reported with ADD_FAILURE and an early return because the ASSERT macros only
      // work in functions that return void.
      ADD_FAILURE() << error;
      return {};
    }
    // The value category picks the behaviour: an rvalue gives its objects away, an lvalue is
    // cloned.
    std::vector<GameObject*> roots = move ? InstantiateScene(std::move(*scene)) : InstantiateScene(*scene);
    CallLog().push_back("instantiated");
    // After a move the template is still there but has no roots left; after cloning it keeps all
    // three.
    EXPECT_EQ(scene->rootCount(), move ? 0u : 3u);
    if (roots.size() != 3) {
      ADD_FAILURE() << roots.size() << " roots";
      return {};
    }
    const auto& active = world.activeScene().roots();
    // The returned pointers must be the scene's own roots in file order, because the rest of the
    // function addresses them by index.
    for (size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(active[i].get(), roots[i]);
    EXPECT_EQ(active.size(), 3u);
    auto* holder = roots[0]->GetComponent<Holder>();
    GameObject* counter = Child(roots[1], "Counter");
    EXPECT_EQ(counter->scene(), &world.activeScene());
    EXPECT_EQ(holder->other.get(), counter);
    EXPECT_EQ(holder->target.get(), roots[1]->GetComponent<Target>());
    EXPECT_EQ(holder->targets[0].get(), Child(roots[0], "Cell")->GetComponent<Target>());
    EXPECT_EQ(holder->targets[1].get(), roots[2]->GetComponent<Target>());
    EXPECT_EQ(holder->steps[0].marker.get(), Child(roots[0], "Off"));
    world.Frame(1.0f / 60.0f);
    CallLog().push_back("played");
    holder->onDone.Invoke();  // Counter off, Later on
    // Hud's Recorder is disabled in the JSON, so it has been woken but not enabled; this call
    // brings its first OnEnable, and its Start follows in the next frame.
    roots[1]->GetComponent<Recorder>()->SetEnabled(true);
    Child(roots[0], "Off")->SetActive(true);
    world.Frame(1.0f / 60.0f);
    // Pushed before the block ends, so that the calls made by the world's destruction come after
    // the marker.
    CallLog().push_back("torn down");
  }
  std::vector<std::string> out = CallLog();
  // Log lines are appended to the calls, so the exact comparison in the test also fails if a run
  // logs anything at all.
  for (const auto& line : log.Lines()) out.push_back("log: " + line);
  return out;
}
}  // namespace

// A scene's objects moved out of its template into the world live exactly as a clone of them
// did: the same wakes, starts and per-frame order, references already on the live objects.
TEST_F(TemplateTest, ASceneMovedIntoTheWorldLivesAsItsCloneDid) {
  const std::vector<std::string> cloned = PlayWiredScene(false);
  // Comparing the two runs first shows whether moving differs from cloning; the literal list below
  // then pins the order both must have.
  EXPECT_EQ(PlayWiredScene(true), cloned);
  // Some gaps are intended. Hud has Awake but no OnEnable at first because its component is
  // disabled, and Off and Later are silent until they are activated. Counter gets OnDisable in the
  // middle, so at teardown only its OnDestroy remains.
  EXPECT_EQ(cloned, (std::vector<std::string>{
                        "Board.Awake", "Board.OnEnable", "Cell.Awake", "Cell.OnEnable", "Hud.Awake",
                        "Counter.Awake", "Counter.OnEnable", "instantiated",
                        "Board.Start", "Cell.Start", "Counter.Start",
                        "Board.Update", "Cell.Update", "Counter.Update",
                        "Board.LateUpdate", "Cell.LateUpdate", "Counter.LateUpdate", "played",
                        "Counter.OnDisable", "Later.Awake", "Later.OnEnable", "Hud.OnEnable", "Off.Awake", "Off.OnEnable",
                        "Later.Start", "Hud.Start", "Off.Start",
                        "Board.Update", "Cell.Update", "Off.Update", "Hud.Update", "Later.Update",
                        "Board.LateUpdate", "Cell.LateUpdate", "Off.LateUpdate", "Hud.LateUpdate", "Later.LateUpdate",
                        "torn down",
                        "Cell.OnDisable", "Cell.OnDestroy", "Off.OnDisable", "Off.OnDestroy", "Board.OnDisable",
                        "Board.OnDestroy", "Counter.OnDestroy", "Hud.OnDisable", "Hud.OnDestroy",
                        "Later.OnDisable", "Later.OnDestroy"}));
}

// The scene loader builds each scene for its load alone and moves it into the world: loaded
// again, it is read and built again, and a template that someone else holds is cloned.
TEST_F(ResourceTest, ASceneLoadedAgainIsBuiltAgain) {
  Write("builtin/Settings/SceneList.json", R"({"scenes": ["Scenes/Loader", "Scenes/Wired"]})");
  Write("builtin/Scenes/Loader.json", R"({"format": 1, "roots": [{"name": "Boot"}]})");
  Write("builtin/Scenes/Wired.json", kWiredScene);
  InstallSceneLoading(world);
  // Clearing the call log first makes the "Board.Awake" check speak for this load and not for an
  // earlier one.
  auto load = [&](int index) {
    CallLog().clear();
    world.LoadScene(index);
    Step();
  };
  // An ASSERT in this lambda leaves only the lambda, so the test goes on with its next step after
  // such a failure.
  auto wiredToItself = [&] {
    const auto& roots = world.activeScene().roots();
    ASSERT_EQ(roots.size(), 3u);
    auto* holder = roots[0]->GetComponent<Holder>();
    EXPECT_EQ(holder->other.get(), Child(roots[1].get(), "Counter"));
    EXPECT_EQ(holder->targets[1].get(), roots[2]->GetComponent<Target>());
    ASSERT_FALSE(CallLog().empty());
    EXPECT_EQ(CallLog().front(), "Board.Awake");  // woken anew
  };
  load(1);
  wiredToItself();
  // The objects went into the world, so no emptied template may stay in the cache for a later load
  // to find.
  EXPECT_FALSE(Resources::IsLoaded<Template>("Scenes/Wired"));
  // Marks the live object. The check for 0 after the reload would find this 5 if objects or an
  // altered template were used again.
  world.activeScene().roots()[0]->GetComponent<Holder>()->count = 5;

  load(0);
  load(1);  // read ahead while the loader scene ran
  wiredToItself();
  EXPECT_EQ(world.activeScene().roots()[0]->GetComponent<Holder>()->count, 0);

  // Holding the template changes what the loader may do: it now has to copy, because moving the
  // roots out would empty an asset that someone else is using.
  auto held = Resources::Load<Template>("Scenes/Wired");
  ASSERT_TRUE(held);
  load(0);
  load(1);
  wiredToItself();
  // Still three roots after the scene was loaded, so they were cloned and not moved.
  ASSERT_EQ(held->rootCount(), 3u);
  EXPECT_TRUE(held->root(0)->scene()->holdsTemplates());
  EXPECT_NE(world.activeScene().roots()[0].get(), held->root(0));
  EXPECT_TRUE(Resources::IsLoaded<Template>("Scenes/Wired"));
}

// The component reference names each value kind in the authors' words and prints defaults as
// they would be written, decimals as short as they read back.
TEST_F(TemplateTest, FieldTablesNameEachKindAndPrintItsDefault) {
  struct Case {
    const char* field;
    const char* kind;
    // The default as JSON text, which is why strings, enum names and colours carry quotes.
    const char* value;
  };
  // Some kinds are written differently from how they are stored: the rotation is a quaternion but
  // prints as three angles, and the colour always shows its alpha, giving "#ffffffff" for white.
  const Case cases[] = {
      {"baseValue", "int", "1"},
      {"flag", "bool", "false"},
      {"ratio", "float", "0.5"},
      {"precise", "float", "0"},
      {"text", "text", R"("default")"},
      {"maybe", "text or null", R"("set")"},
      {"mood", "Calm / Angry", R"("Calm")"},
      {"turn", "rotation", "[0, 0, 0]"},
      {"tint", "colour", R"("#ffffffff")"},
      {"area", "rect", "[0, 0, 0, 0]"},
      {"target", "ref to Target", "null"},
      {"targets", "list of ref to Target", "[]"},
      {"steps", "list of Step", "[]"},
      {"switches", "list of bool", "[]"},
      {"onDone", "calls", R"({"calls": []})"},
  };
  const FieldTable& table = TableOf<Holder>();
  GameObject* o = GameObject::Create("Defaults");
  // The defaults are read from a freshly added component, not from the table, so they follow the
  // initial values in Holder.
  const Holder* holder = o->AddComponent<Holder>();
  for (const Case& c : cases) {
    const FieldEntry* f = table.FindField(c.field);
    ASSERT_TRUE(f) << c.field;
    EXPECT_EQ(f->type, c.kind) << c.field;
    EXPECT_EQ(FormatFieldValue(f->write(holder, WriteContext{})), c.value) << c.field;
  }
  ASSERT_TRUE(table.FindField("steps")->record);
  // The keys come out in alphabetical order, not in the label, values, marker order of
  // Step::Describe.
  EXPECT_EQ(FormatFieldValue(table.FindField("steps")->record().recordDefaults()),
            R"({"label": "", "marker": null, "values": []})");
  // As a double, 0.1f is 0.10000000149011612, yet the short form that reads back to the same float
  // is wanted. 1.0 / 3.0 is not exactly a float, so it keeps its 16 digits.
  EXPECT_EQ(FormatFieldValue(Json(0.1f)), "0.1");
  EXPECT_EQ(FormatFieldValue(Json(0.1)), "0.1");
  EXPECT_EQ(FormatFieldValue(Json(1.0 / 3.0)), "0.3333333333333333");
}
