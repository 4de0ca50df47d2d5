// The module as a host finds it, knowing only the interface descriptions: its
// exports, its name, its class factory and the plug-in object's own answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

#include "ForeignModule.h"
#include "ForeignPlugin.h"
#include "ForeignTarvos.h"

namespace foreign {
namespace {

ForeignModule& Module() { return ForeignModule::Instance(); }

TEST(ForeignModule, ExportsExactlyTheSevenFunctionsOfAPlugIn) {
  const std::set<std::string> expected = {
      "DllCanUnloadNow",          "DllGetClassObject",           "DllRegisterServer",
      "DllUnregisterServer",      "PluginGetSysAndClassName",    "PluginReadyForSilentInstall",
      "PluginReadyForSuperSilentInstall",
  };
  // Symbols that a linker may define in any shared object on its own.
  const std::set<std::string> toolchain = {"_init", "_fini", "_edata", "_end", "__bss_start"};

  // Linker-made symbols are removed, so only the module's own exports are compared.
  std::set<std::string> exported;
  for (const auto& name : ForeignModule::DefinedSymbols(Module().Path())) {
    if (!toolchain.count(name)) exported.insert(name);
  }
  EXPECT_EQ(exported, expected);
  // Each expected name must also resolve through dlsym in the loaded module.
  for (const auto& name : expected) EXPECT_NE(Module().Export(name.c_str()), nullptr) << name;
}

TEST(ForeignModule, NamesItsSystemAndClassInTheBufferGiven) {
  const std::string name = "PlugLumbra121Tirmalunex.PlugLumbraTirmalunexRun";
  // A null buffer asks only for the length; 47 is the name's length without its terminating zero.
  EXPECT_EQ(Module().SysAndClassName(nullptr), 47);

  char buffer[64];
  // Filling with 'x' shows exactly which bytes the call wrote.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(Module().SysAndClassName(buffer), 47);
  EXPECT_EQ(std::string(buffer, 47), name);
  EXPECT_EQ(buffer[47], '\0');
  EXPECT_EQ(buffer[48], 'x') << "nothing is written after the terminating zero";
}

TEST(ForeignModule, MakesThePlugInObjectThroughTheClassFactoryOfItsClass) {
  // Preset to a non-null value, so the test sees the call overwrite it.
  void* object = reinterpret_cast<void*>(1);
  ASSERT_EQ(Module().GetClassObject(CLSID_Plugin, IID_IClassFactory, &object), S_OK);
  ASSERT_NE(object, nullptr);
  auto* factory = static_cast<IClassFactory*>(object);

  void* plugin = nullptr;
  EXPECT_EQ(CreateInstance(*factory, IID_ITvPlugin3, &plugin), S_OK);
  EXPECT_NE(plugin, nullptr);
  EXPECT_EQ(Module().CanUnloadNow(), S_FALSE) << "a plug-in object is alive";

  // The factory makes only ITvPlugin3; other interfaces must give E_NOINTERFACE and a null
  // pointer.
  for (const GUID& iid : {IID_ITarvos, IID_ITvPlugin2, IID_ITvQuery}) {
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateInstance(*factory, iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
  }

  // The plug-in is released before the factory that made it.
  if (plugin) ReleaseModuleObject(static_cast<ITvPlugin3*>(plugin));
  ReleaseModuleObject(factory);
}

// The IDs are typed as text; the parser must lay them out as the binary
// interface does: three little-endian numbers, then eight bytes as written.
TEST(ForeignModule, ReadsAnIdInTheLayoutOfTheBinaryInterface) {
  // Data1 00112233 is stored as 33 22 11 00, Data2 4455 as 55 44, and Data3 6677 as 77 66. The
  // last eight bytes follow the text, and mixed case reads the same.
  const GUID id = ParseGuid("{00112233-4455-6677-8899-aAbBcCdDeEfF}");
  const uint8_t layout[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                              0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  static_assert(sizeof(GUID) == sizeof(layout));
  EXPECT_EQ(std::memcmp(&id, layout, sizeof layout), 0);

  // These fail in turn for: no braces, one digit short, a plus in place of a dash, and a non-hex
  // G.
  for (const char* bad : {"00112233-4455-6677-8899-AABBCCDDEEFF", "{00112233-4455-6677-8899-AABBCCDDEEF}",
                          "{00112233-4455-6677-8899+AABBCCDDEEFF}", "{0011223G-4455-6677-8899-AABBCCDDEEFF}"}) {
    EXPECT_THROW(ParseGuid(bad), std::invalid_argument) << bad;
  }
}

TEST(ForeignModule, AnswersForNoOtherClass) {
  GUID otherClass = CLSID_Plugin;
  // Flipping the low bit of the last byte gives an ID one bit away from the plug-in's class; an
  // interface ID used as a class ID is refused as well.
  otherClass.Data4[7] ^= 1;
  for (const GUID& classId : {otherClass, IID_ITvPlugin3, GUID{}}) {
    void* object = reinterpret_cast<void*>(1);
    // Each miss must also clear the out pointer.
    EXPECT_EQ(Module().GetClassObject(classId, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
  }
}

TEST(ForeignModule, ThePlugInObjectReportsItsInterfaceVersionAndPartner) {
  ForeignPlugin plugin;
  const float version = plugin.InterfaceVersion();
  uint32_t bits = 0;
  // Compares the bit pattern, so the float's value is checked exactly.
  std::memcpy(&bits, &version, sizeof bits);
  EXPECT_EQ(bits, 0x42100000u) << "36.0 as a single";
  EXPECT_FALSE(plugin.PartnerIdentification().empty());
}

// The host's own declaration must put every method at the position the
// descriptions give: read the object's table at that slot and call it.
template <class Out>
HRESULT CallSlot(ITarvos* object, int slot, Out* out) {
  // The first word of the object holds its table of function pointers; the entry is called with
  // the object as its first argument, standing for the method's this.
  void** table = *reinterpret_cast<void***>(object);
  return reinterpret_cast<HRESULT (*)(ITarvos*, Out*)>(table[slot])(object, out);
}

HRESULT CallUnusedSlot(ITarvos* object, int slot) {
  void** table = *reinterpret_cast<void***>(object);
  return reinterpret_cast<HRESULT (*)(ITarvos*)>(table[slot])(object);
}

TEST(ForeignModule, TheHostsMethodsSitAtTheirDescribedSlots) {
  auto* host = new ForeignTarvos();
  // Each state field is set to the slot number of its getter, so a returned value shows which slot
  // answered.
  host->state.browseId = 5;
  host->state.sqlServerVersion = 38;
  host->state.commandId = 39;
  host->state.instanceId = 46;
  host->state.version = 37;
  host->state.browseSysName = u"42";
  host->state.configDatabase = u"56";
  host->state.editorFormId = u"84";

  for (const int slot : {5, 38, 39, 46}) {
    int32_t value = -1;
    EXPECT_EQ(CallSlot(host, slot, &value), S_OK);
    EXPECT_EQ(value, slot);
  }
  int64_t version = 0;
  // GetVersion is the one 64-bit getter among these.
  EXPECT_EQ(CallSlot(host, 37, &version), S_OK);
  EXPECT_EQ(version, 37);
  const struct {
    int slot;
    std::u16string text;
  } texts[] = {{42, u"42"}, {56, u"56"}, {84, u"84"}};
  for (const auto& t : texts) {
    BSTR text = nullptr;
    EXPECT_EQ(CallSlot(host, t.slot, &text), S_OK);
    EXPECT_EQ(FromBstr(text), t.text);
    SysFreeString(text);
  }

  // A sample of the unused slots; the host records each call, so the recorded list must equal this
  // one in order.
  const std::vector<int> unused = {6, 9, 11, 14, 30, 36, 40, 44, 49, 55, 57, 73, 75, 82};
  for (const int slot : unused) EXPECT_EQ(CallUnusedSlot(host, slot), E_NOTIMPL) << "slot " << slot;
  EXPECT_EQ(host->unusedSlots, unused);
  // Drops the creator's only reference, which frees the host.
  host->Release();
}

// A host that knows only the descriptions includes nothing of the project.
TEST(ForeignModule, TheHostIncludesNoHeaderOfTheProject) {
  const std::filesystem::path folder = std::filesystem::path(TV_SOURCE_DIR) / "tests" / "hostsim" / "foreign";
  // Captures the opening delimiter and the header name of each include line.
  const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
  // Headers starting with a project folder name are forbidden.
  const std::regex project(R"(^(host|platform|src|hostsim|tests)/)");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    std::ifstream file(entry.path());
    std::string line;
    while (std::getline(file, line)) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[2].str();
      EXPECT_FALSE(std::regex_search(header, project)) << entry.path() << ": " << line;
      // A quoted include must name a file in this folder itself.
      if (match[1] == "\"") {
        EXPECT_TRUE(std::filesystem::exists(folder / header)) << entry.path() << ": " << line;
      }
    }
  }
  // Guards against a wrong folder letting the test pass without reading anything.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace foreign
