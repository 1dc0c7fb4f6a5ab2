#include "catalogue/menus/teacher_menus.h"

#include <set>

#include "catalogue/dispatcher.h"
#include "catalogue/menus/menu_tables.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TeacherMenus BuiltMenus() { return TeacherMenus(*ReadCatalogueFile(QDir(ProgramDir()).filePath(kCatalogueFile))); }

// A title writes its numbers of five digits or more in groups, as the boards and the tree do.
TEST(TeacherMenus, EveryRowHasATitleAndLeadsToAnAction) {
  const TeacherMenus menus = BuiltMenus();
  const QStringList actions = ActionCodes();
  std::set<QString> opened;
  for (int index = 0; index < TeacherMenus::LessonMenuCount(); ++index) {
    EXPECT_FALSE(menus.GetLessonMenu(index).empty()) << index;
    for (const LessonMenuRecord& row : menus.GetLessonMenu(index)) {
      EXPECT_NE(row.Title, row.Code);
      EXPECT_THAT(UngroupedNumbers(row.Title), testing::IsEmpty()) << row.Title;
      std::vector<VariantMenuRecord> choices = {row};
      if (!row.SubMenuName.isEmpty()) {
        opened.insert(row.SubMenuName);
        choices = menus.GetVariantMenu(row.SubMenuName);
        EXPECT_GE(choices.size(), 2u) << row.SubMenuName;
      }
      for (const VariantMenuRecord& choice : choices) {
        EXPECT_TRUE(actions.contains(choice.Code)) << choice.Code;
        EXPECT_NE(choice.Title, choice.Code);
        EXPECT_THAT(UngroupedNumbers(choice.Title), testing::IsEmpty()) << choice.Title;
      }
    }
  }
  // Every variant menu of the tables is opened by a row of a lesson menu.
  std::set<QString> tabled;
  for (const auto& [code, table] : VariantMenuTables()) tabled.insert("mnuOf" + code);
  EXPECT_EQ(opened, tabled);
}

// The actions that the lesson editor's menus do not offer. The menus are fixed lists, lesson by lesson of the books,
// with the titles the teacher knows them by; these actions stand in the catalogue beside them, and the teacher chooses
// them in the picker alone. A new action has its row in a menu; one of these that is given a row, or that leaves the
// catalogue, leaves this list, which the test below holds to the tables.
constexpr const char* kPickedOnly[] = {
    "P2151",  "P2152",  "P2153",  "P2155",  "P2156",   "P2157",    "P2158",    "P2159",    "P2160",    "P2161",
    "P2162",  "P2163",  "P2164",  "P2166",  "P2167",   "P2168",    "P2169",    "P2170",    "P2171",    "P2172",
    "P2173",  "P2174",  "P2175",  "P2177",  "P2178",   "P2179",    "P2180",    "P2181",    "P2182",    "P2183",
    "P2184",  "P2185",  "P2186",  "P2188",  "P2190",   "P2191",    "P2192",    "P2193",    "P2194",    "P2195",
    "P2196",  "P2197",  "P2198",  "P21100", "P21101",  "P21102",   "P21103",   "P21104",   "P21105",   "P21106",
    "P21107", "P21108", "P21110", "P21111", "P21112",  "P21113",   "P21114",   "P21115",   "P21116",   "P21117",
    "P21118", "C5101",  "C5102",  "C5103",  "P2241",   "P2242",    "P2244",    "P2245",    "P41115",   "P41116",
    "P41117", "P3181",  "P3182",  "P3184",  "P3185",   "P3186",    "P41111",   "P41112",   "P41113",   "N1143",
    "N1142",  "N1144",  "N116",   "N119",   "N1112",   "N1115",    "N1118",    "N1121",    "N1124",    "N125",
    "N1210",  "N1215",  "N1220",  "N1225",  "N1230",   "N1235",    "N1240",    "N1245",    "C1101",    "C1201",
    "C1202",  "C1203",  "C1204",  "C1205",  "C1206",   "C1207",    "C1208",    "C1209",    "C1210",    "C1212",
    "C1213",  "C1214",  "C1215",  "C1216",  "C1217",   "N1255",    "N1260",    "N1265",    "N1270",    "N2214",
    "N2218",  "N2222",  "N3218",  "N3223",  "N3228",   "N417",     "N4118",    "N4130",    "N4242",    "N4243",
    "N4244",  "N4245",  "N1150",  "N1141",  "N3235",   "N419",     "N4112",    "N4113",    "N4114",    "N4120",
    "N4121",  "N4122",  "N4132",  "N4133",  "N4134",   "N1256",    "N1261",    "N1266",    "N1271",    "N2215",
    "N2219",  "N2223",  "N3219",  "N3224",  "N3229",   "N418",     "N1257",    "N1262",    "N1267",    "N1272",
    "N117",   "N1110",  "N1113",  "N1116",  "N1119",   "N1122",    "N1125",    "N126",     "N1211",    "N1216",
    "N1221",  "N1226",  "N1231",  "N1236",  "N1241",   "N1246",    "N1254",    "N1259",    "N1264",    "N1269",
    "N2213",  "N2217",  "N2221",  "N3217",  "N3222",   "N3227",    "N416",     "N4117",    "N4129",    "N4237",
    "N4238",  "N4239",  "N4240",  "P51116", "P51117",  "P51101",   "P51103",   "P51104",   "P51106",   "P51107",
    "P42112", "P42113", "P42114", "P42115", "P42117",  "P42118",   "P42119",   "P42120",   "P42122",   "P42123",
    "P42124", "P42125", "P42127", "P42128", "P42129",  "P42130",   "P51114",   "N2211",    "N3220",    "N3225",
    "N3230",  "N3236",  "N4110",  "N4124",  "N4125",   "N4126",    "N4135",    "M2140",    "P51109",   "P51110",
    "P51111", "P51112", "MO2215", "MO2216", "MO2217",  "TVN3203a", "TVN3203b", "TVN3212a", "TVN3212b", "M2141",
    "C3212",  "C3213",  "C3214",  "C3215",  "C3216",   "C3218",    "C3219",    "C3220",    "C3221",    "C3222",
    "TQ124",  "G5235",  "G5222",  "G5223",  "G5224",   "G5225",    "G5226",    "G5227",    "G5228",    "G5229",
    "G5231",  "G5232",  "G5233",  "G5234",  "G1111",   "G1112",    "P1216",    "P1217",    "P1218",    "P1219",
    "P1220",  "P1221",  "P41118", "P41119", "FTU1201", "FTU1202",  "P1112",    "P1113",    "P1117",    "P1118",
    "P1122",  "P1123",  "P1124",  "P1125",  "P1132",   "P1133",    "P1135",    "P1136",    "P1138",    "P1139",
    "P1141",  "P1142",  "P127",   "P128",   "P129",    "N1126",    "TVN3212",  "TVN3203",  "S11",      "S12",
    "S21NUM", "S22NUM", "S31NUM", "S32NUM", "S41NUM",  "S42NUM",   "S51NUM",
};

TEST(TeacherMenus, OfferEveryActionOfTheCatalogueButThoseOnlyPicked) {
  std::set<QString> rowed;
  for (const MenuTable& table : LessonMenuTables()) {
    for (const MenuTableRow& row : table) rowed.insert(row.Code);
  }
  for (const auto& [code, table] : VariantMenuTables()) {
    for (const MenuTableRow& row : table) rowed.insert(row.Code);
  }
  const std::set<QString> picked_only(std::begin(kPickedOnly), std::end(kPickedOnly));
  EXPECT_EQ(picked_only.size(), std::size(kPickedOnly)) << "an action is listed twice";
  const QStringList actions = ActionCodes();
  for (const QString& action : actions) {
    EXPECT_NE(rowed.contains(action), picked_only.contains(action))
        << action
        << (rowed.contains(action) ? " has its row and is still listed as picked only"
                                   : " stands in no menu of menu_tables.cpp");
  }
  for (const QString& action : picked_only) EXPECT_TRUE(actions.contains(action)) << action << " is no action";
}

TEST(TeacherMenus, AVariantMenuAnswersOnlyToItsExactName) {
  const TeacherMenus menus = BuiltMenus();
  EXPECT_EQ(menus.GetVariantMenu("mnuOf3210").at(1),
            (VariantMenuRecord{"3210a", "Nhân số có 4 chữ số, có nhớ 1 lần (hàng đơn vị)",
                               "Nhân số có 4 chữ số với số có 1 chữ số, có nhớ 1 lần (hàng đơn vị)"}));
  EXPECT_EQ(menus.GetVariantMenu("mnuOf2106d").back().Title, "k = 8");
  for (const char* name : {"", "3210", "MNUOF3210", "mnuOfm2104", "mnuOf3209"}) {
    EXPECT_TRUE(menus.GetVariantMenu(name).empty()) << name;
  }
}

}  // namespace
}  // namespace quorvia
