// The actions that stand for a single problem code.

#include <QHash>

#include "catalogue/launchers/launcher.h"

namespace quorvia {
namespace {

// One row yields as many launchers as Actions has codes, and they all share its window choice and
// its source place. The table is constexpr, so both members have to be types that a constant can
// hold; a list that owns memory, such as a QStringList, could not stand here.
struct WindowRow {
  // A bare window id converts to a choice without a Second, while ShowByTurn gives a pair, and
  // FixedLaunchers reads the behaviour after a decline from that difference. The order within a
  // pair counts: a turn of 0 moves to 1 and shows the first window, the next move shows the
  // second. Row is filled by a default argument where the row is written, and ShowByTurn passes it
  // on.
  WindowChoice Window;
  // Action codes with exactly one space between them. Where a list runs over several literals,
  // each but the last must end in a space, or the codes on either side of the break fuse into one.
  // The '|' and '#' of ExerciseChoices are not expanded into separate actions here, so every
  // action is written out in full.
  const char* Actions;
};

// The codes are those of actions, which ProblemCodeOf may translate, and the launchers come out in
// the order of this table. One window can head several rows with different effects. 4153 stands
// under frmNgang alone, so its run ends when the pupil declines; 4152 stands under the pair
// frmNhanNguyen and frmNgang, so a decline brings the other window. Moving a code between such
// rows therefore changes how its run goes on, not just where it opens. A new action needs a word
// here, and an entry in the two exception tables below only if it departs from the defaults.
constexpr WindowRow kActionsByWindow[] = {
    // Calculation.
    {"frmAddSub2Row",
     "P2151 P2152 P2153 P2155 P2156 P2157 P2158 P2159 P2160 P2161 P2162 P2163 P2164 P2166 P2167 P2168 P2169 P2170 "
     "P2171 P2172 P2173 P2174 P2175 P2177 P2178 P2179 P2180 P2181 P2182 P2183 P2184 P2185 P2186 P2188 P2190 P2191 "
     "P2192 P2193 P2194 P2195 P2196 P2197 P2198 P21100 P21101 P21102 P21103 P21104 P21105 P21106 P21107 P21108 "
     "P21110 P21111 P21112 P21113 P21114 P21115 P21116 P21117 P21118"},
    {"frmBangChia", "22032 22033 22034 22035 2204 31126 31127 31128 31129 31120 3113 3114"},
    {"frmBangNhan", "22012 22013 22014 22015 2202 31096 31097 31098 31099 31090 3110 3111"},
    {"frmCalculate", "C5101 C5102 C5103"},
    {"frmFindX", "FFX2101 FFX2102 FFX2103 FFX2104 FFX2201 FFX2202 FFX2301"},
    {"frmNgang", "P2241 P2242 P2244 P2245 4153 P41115 P41116 P41117"},
    {"frmNgang3So", "1107 1108 1206 1210 2108 3208a 3208b 3219a 3219b 3219c 4108"},
    {"frmNgangChiaTP", "5105 5105a 5105b 5105c 5108 5108a 5108b 5108c"},
    {"frmNhanChiaHS", "22120 2213"},
    {"frmQuanheSo", "P3181 P3182 P3184 P3185 P3186"},
    {"frmTBcong", "P41111 P41112 P41113"},

    // Numbers and counting.
    {"frmCongHinhGV", "1103g 1104g 1105g 1106g"},
    {"frmCountLearn2", "N1143"},
    {"frmCountLearn21", "N1142"},
    {"frmCountLearn3", "N1144"},
    {"frmDemGV", "1101g 1201g"},
    {"frmDemHS",
     "N116 N119 N1112 N1115 N1118 N1121 N1124 1101 1201 N125 N1210 N1215 N1220 N1225 N1230 N1235 N1240 N1245"},
    {"frmDienSo", "C1101 C1201 C1202 C1203 C1204 C1205 C1206 C1207 C1208 C1209 C1210 C2101 C2204 C3101"},
    {"frmDienSo3chieu", "C1212 C1213 C1214 C1215 C1216 C1217 C2102 C2201 C2202 C3102 C3103 C3104 C3107 C3108"},
    {"frmDocVietSo",
     "1121 1221 N1255 N1260 N1265 N1270 1213 2205b N2214 N2218 N2222 3101b 3201b 3215b N3218 N3223 N3228 4104b "
     "N417 N4118 N4130 N4242 N4243 N4244 N4245 N5110a N5110b"},
    {"frmdoiLama", "C3105 C3106"},
    {"frmNhanbietso", "N1150"},
    {"frmNobong", "N1141"},
    {"frmPhanTichCT", "N3235 N419 N4112 N4113 N4114 N4120 N4121 N4122 N4132 N4133 N4134"},
    {"frmPhanTichSo",
     "N1256 N1261 N1266 N1271 1212 N2102 2206 N2215 N2219 N2223 N3101 3202 3216 N3219 N3224 N3229 4105 N418"},
    {"frmPutNumCorrect", "C2103"},
    {"frmSoSanh2So", "N1257 N1262 N1267 N1272 1213g 1214"},
    {"frmSoSanhGV", "1102g 1202g"},
    {"frmSoSanhHS",
     "N117 N1110 N1113 N1116 N1119 N1122 N1125 1102 1202 N126 N1211 N1216 N1221 N1226 N1231 N1236 N1241 N1246"},
    {"frmVietDocSo",
     "1120 1220 N1254 N1259 N1264 N1269 1211 2205a N2213 N2217 N2221 3101a 3201a 3215a N3217 N3222 N3227 4104a "
     "N416 N4117 N4129 N4237 N4238 N4239 N4240 N5109a N5109b"},

    // Long division and divisibility.
    {"frmChiaNgTpRG", "51111 51112 51113 51110"},
    {"frmChiaRuRG", "51101 51102 51103 51100 5110a1 5110a2 5110a3 5110a0 5110b1 5110b2 5110b3 5110b0"},
    {"frmChiaTpNgRG", "51091 51092 51093 51090"},
    {"frmChiaTPTPRG",
     "51121 51122 51123 51120 5112a1 5112a2 5112a3 5112a4 5112b1 5112b2 5112b3 5112b4 5112c1 5112c2 5112c3 5112c0"},
    {"frmDivide2593", "A4201 A4202 A4203 A4204 A4205 A4206 A4207 A4208 A4209 A4210"},

    // Fractions and decimals.
    {"frmChuyendoiHS", "P51116 P51117"},
    {"frmChuyenDoiSTP", "P51101 P51103 P51104 P51106 P51107"},
    {"frmPSCongTru",
     "42051 42052 42053 42054 42055 42056 42057 42058 42059 42061 42062 42063 42064 42065 42066 42067 42068 42069 "
     "42071 42072 42073 42074 42075 42076 42077 42078 42079 42081 42082 42083 42084 42085 42086 42087 42088 42089"},
    {"frmPSHoc", "A4200"},
    {"frmPSNguyen", "4209a1 4209a2 4209b1 4209b2 42121 42122 4212 4210a1 4210a2"},
    {"frmPSNhanChia", "4209c1 4209c2 42091 42092 4209 4210a 4210b1 4210b2 4210b 42101 42102 4210"},
    {"frmPSRutGon", "4203 4203a 4203b 4204 4204a 4204b"},
    {"frmPSSoSanh",
     "4201 4201a1 4201a2 4201a3 4201a4 4201a5 4201a6 4201a7 4201a8 4201a9 4202 4202a1 4202a2 4202a3 4202a4 4202a5 "
     "4202a6 4202a7 4202a8 4202a9"},
    {"frmquydongMS",
     "P42112 P42113 P42114 P42115 P42117 P42118 P42119 P42120 P42122 P42123 P42124 P42125 P42127 P42128 P42129 "
     "P42130"},
    {"frmSoSanhHonSo", "P51114"},
    {"frmSoSanhTP", "2207 2208 2209 N2211 3102 3203 N3220 N3225 N3230 N3236 N4110 N4124 N4125 N4126 5101a 5101b"},
    {"frmSoSanhTPLTy", "N4135"},

    // Time.
    {"frmCalender1", "T2102"},
    {"frmCalender2", "T3201"},
    {"frmChangeTimeUnit", "T4103a T4103b"},
    {"frmClockAdd", "T5201 T5201a T5201b T5202 T5202a T5202b"},
    {"frmClockDisplay",
     "1226 T2101 T2101a T2101b T2201 T2201a T2201b T3101 T3101a T3101b T3101c T3202 T3202a T3202b T3202c"},
    {"frmClockDiv", "T5204a"},
    {"frmClockDiv2", "T5204b"},
    {"frmClockMulti", "T5203 T5203a T5203b"},
    {"frmTQTimeDay", "T3203a T3203b"},
    {"frmTQTimeMonth", "T4102a T4102b T4102c"},
    {"frmTQTimeOperation", "T5205a T5205b T5205c T5205d"},
    {"frmTQTimeYear", "T4101"},
    {"frmWeekDisplay", "1225"},

    // Measures and money.
    {"frmArea", "M3108"},
    {"frmCan", "M2140 M2107 M3107"},
    {"frmchangeUnit",
     "M2106a M2106b M2106c M2106d FCU2201 FCU2202 FCU2203 FCU3101 FCU3102 M3103a M3103b M4101a M4101b FCU4104 "
     "FCU4105 FCU4106 FCU4107 FCU4111 FCU4112 FCU4114 FCU4115 FCU4201 FCU4202 FCU5101 FCU5102 FCU5103 FCU5109 "
     "FCU5110 FCU5114 FCU5115 FCU5201 FCU5202 FCU5203 FCU5204 FCU5205"},
    {"frmDo_VeBangthuoc", "1240a 1240b M2101 M2102 M2204 M2205"},
    {"frmDoBanKinh", "G3204"},
    {"frmDoDoDai", "1241 M2103 M2206"},
    {"frmDoiTienTVN", "TVN2204 TVN3204 TVN3205 TVN3213 TVN3214"},
    {"frmdoluongLit", "M2108"},
    {"frmDoLuongSTP", "P51109 P51110 P51111 P51112"},
    {"frmLamquenTVN", "MO2215 MO2216 MO2217 TVN2201 TVN3201 TVN3210"},
    {"frmPhepToanTVN", "TVN3206 TVN3215"},
    {"frmSoSanhDL",
     "1243 M2104a M2104b M2104c FSU2106 M2201a M2201b M3102a M3102b M4102a M4102b FSU4104 FSU4105 FSU4106 FSU4108 "
     "FSU4109 FSU4110 FSU4111 FSU4112 FSU4113 FSU5101 FSU5104 FSU5105"},
    {"frmSoSanhTVN",
     "TVN2203 TVN2203a TVN2203b TVN2203c TVN2203d TVN3203a TVN3203b TVN3203c TVN3203d TVN3212a TVN3212b TVN3212c "
     "TVN3212d"},
    {"frmTinhToanDLDG", "FTU5111 FTU5112"},
    {"frmTinhtoanDLdoc",
     "FTU4102 M4103a M4103b FTU4105 FTU4111 FTU4112 FTU4113 FTU4114 FTU4116 FTU4121 FTU4122 FTU4123 FTU4124 "
     "FTU4125 FTU4126 FTU4131 FTU4132 FTU4133 FTU4134 FTU4135 FTU4136 FTU4201 FTU4202 FTU5101 FTU5102 FTU5103 "
     "FTU5104 FTU5105 FTU5115 FTU5116 FTU5117 FTU5118 FTU5119 FTU5201 FTU5202"},
    {"frmTinhtoanTVN", "TVN2202 TVN2202a TVN3202 TVN3202a TVN3211 TVN3211a"},
    {"frmtruLit", "M2141"},
    {"frmVolume", "M5201"},

    // Expressions.
    {"frmMathExpres",
     "FMath3101a FMath3101b FMath3102 FMath3103a FMath3103b FMath3104 FMath3105 FMath3106 FMath3107 FMath3108 "
     "FMath3109 FMath3110 E3204 E3205"},
    {"frmMathExpress2", "E4101 E4102 E4103 E4104 E4105 E4106 E4107 E4108 E4109"},
    {"frmOperation1", "FOP1_4101 FOP1_4102 FOP1_4103"},
    {"frmOperation2",
     "FOP2_4101 FOP2_4102 FOP2_4103 FOP2_4104 FOP2_4105 FOP2_4106 FOP2_4107 FOP2_4108 FOP2_4109 FOP2_4110 "
     "FOP2_4111 FOP2_4115 FOP2_4112 FOP2_4113 FOP2_4114"},

    // Word problems and charts.
    {"frmFind2number", "FF2N4101a FF2N4101b FF2N4101c FF2N4201a FF2N4201b FF2N4202c FF2N4202d"},
    {"frmThongkeDL", "C3212 C3213 C3214 C3215 C3216 C3218 C3219 C3220 C3221 C3222"},
    {"frmTQChart", "C4101 C4102 C4103 C5201 C5202 C5203"},
    {"frmTQMapScale", "C4201 C4202"},
    {"frmTQPercentRation", "TQ5101 TQ5102 TQ5103"},
    {"frmTQphysics", "FTQPh5201 FTQPh5202 FTQPh5203 FTQPh5203a FTQPh5203b"},
    {"frmTQType1_General", "1251 FTQ1_2102 FTQ1_220a FTQ1_220b FTQ1_310a FTQ1_310b"},
    {"frmTQType1_General2", "FTQ2_3101 FTQ2_3102 FTQ2_3201"},
    {"frmTQType1_GV", "TQ124"},
    {"frmTQType1_HS", "1250 FTQ1_2101"},
    {"frmTQUnitReduction", "FUR_3201 FUR_3202 FUR_3203 GT5102"},

    // Perimeter, area and volume.
    {"frmGeomCircle", "G5203 G5204 G5205"},
    {"frmGeomCube", "G5206 G5207 G5208 G5209 G5210 G5211"},
    {"frmGeomLines", "Line2201 Line2202 Line2203 Line2204 G3102"},
    {"frmGeomRectangle", "G3104 G3105 G3205 G3206 G4201 G4202 G4203 G5202"},
    {"frmGeomTriangle", "G2205 G2206 G3103 G5201"},

    // Drawing.
    {"frmKeThemDT", "G4108"},
    {"frmNoiDiemDT", "1233 G2106"},
    {"frmNoiHinhYC", "G2107 G4107"},
    {"frmsongsong_vuonggoc", "G4103 G4104"},
    {"frmVeDTVuongGocSongSong", "G4105 G4106"},

    // Shapes.
    {"frmClickIMG", "1130"},
    {"frmDemDiemDT", "1232 G2105"},
    {"frmDemHinhYC", "1132 G2102"},
    {"frmDiemTrenDuongDoan", "G3201"},
    {"frmDoveTrungDiem", "G3202"},
    {"frmDrawCircle", "G3203 G5235"},
    {"frmGroupIMG", "1131"},
    {"frmHTruCau", "G5212"},
    {"frmNhanBietGoc", "G3101 G4101 G4102"},
    {"frmNhanbietHinh", "G5222 G5223 G5224 G5225 G5226 G5227 G5228 G5229 G5231 G5232 G5233 G5234"},
    {"frmPhanLoai", "1133 G2103"},
    {"frmToMau", "G1111 G1112"},
    {"frmToMauDT", "1231"},
    {"frmXepHinh", "G3207"},

    // Two presentations of the same problems, which take turns each time the pupil declines to go on.
    {ShowByTurn("frmAddSub2Row", "frmNgang"),
     "P1216 P1217 P1218 P1219 P1220 P1221 1203 1204 1207a 1207 1208a 1208 2101 2102 2103 2104 2105c9 2105c8 2105c7 "
     "2105c6 2105c5 2105c4 2105c3 2105c2 2105c1 2105a 2105d 2105b 2106a 2106d1 2106d2 2106d3 2106d4 2106d5 2106d6 "
     "2106d7 2106d8 2106b 2106e 2106c 2109 2110 2210a 2210b 2210c 2210 2211a 2211b 2211c 2211 3103a 3103b 3103c "
     "3103 3104a 3104b 3104 3105a 3105b 3105c 3105 3106a 3106b 3106 3204b 3204a 3204c 3204 3205a 3205b 3205c 3205 "
     "3206a 3206b 3206 3207a 3207b 3207 3217a 3217b 3217c 3218a 3218b 3218c 4101 4102 4106 4107"},
    {ShowByTurn("frmNhanNguyen", "frmNgang"),
     "3115 3116 3117a 3117b 3117c 3118a 3118b 3118c 3209 3210 3210a 3210b 3210c 3210d 3210e 3210f 3220 3221 3221a "
     "3221b 3221c 3221d 3221e 3221f 4150 4151 4152 4109 4109a 4109b 4109c 4109d 4109e 4110 4110a 4110b 4110c 4110d "
     "4110e 4111 4111a 4111b 4111c 4111d 4112 4112a 4112b 4112c 4112d 4113 4125 4126 P41118"},
    {ShowByTurn("frmChiaRG", "frmNgang"),
     "3213 3214 3225 3226 3227 3222 3223 4155 4116 4116a 4116b 4116c 4116d 4117 4117a 4117b 4117c 4117d 4120 4120a "
     "4120b 4120c 4121 4121a 4121b 4121c 4122 4122a 4122b 4122c 4130 4131 P41119"},
    {ShowByTurn("frmChiaKRG", "frmNgang"),
     "3119 3120 3121 3122 3123 3124 3125 3211 3212 4114 4114a 4114b 4114c 4115 4115a 4115b 4115c 4118 4118a 4118b "
     "4118c 4119 4119a 4119b 4119c"},
    {ShowByTurn("frmTinhtoanDLdoc", "frmTinhToanDLDG"),
     "1242 FTU1201 FTU1202 M2105a M2105b M2105c M2105d FTU2107 FTU2110 FTU2108 FTU2109 M2202a M2202b M2202c M2203a "
     "M2203b M2203c FTU3101 FTU3102 FTU3105 FTU3118 FTU3119 FTU3201 FTU3202 FTU4101"},
    {ShowByTurn("frmCongHinhHS", "frmNgang"),
     "P1112 P1113 P1117 P1118 P1122 P1123 P1124 P1125 P1132 P1133 P1135 P1136 P1138 P1139 P1141 P1142 P127 P128 "
     "P129 1103 1104 1105 1106"},
    {ShowByTurn("frmAddSub3Row", "frmNgang3So"),
     "1205 1209 3107a 3107b 3107c 3108a 3108b 3108c 3230a 3230b 4103 5103a 5103b"},
    {ShowByTurn("frmNhanTP", "frmNgangChiaTP"), "5106a 5106b 5106c 5106d 5107 5107a 5107b 5107c"},
    {ShowByTurn("frmAddSub2Row", "frmNgangChiaTP"), "5102a 5102b 5104 5104a 5104b 5104c"},
    {ShowByTurn("frmVietDocSo", "frmDocVietSo"), "N2101 3201 3215"},
    {ShowByTurn("frmDiemTrongNgoaiDS", "frmVeDiemTrongNgoai"), "1230 G2104"},
    {ShowByTurn("frmChia0", "frmNgang"), "4156"},
    {ShowByTurn("frmClickIMG", "frmGroupIMG"), "G2101"},
    {ShowByTurn("frmClockDiv", "frmClockDiv2"), "T5204"},
    {ShowByTurn("frmCountLearn2", "frmCountLearn3"), "BC1102"},
    {ShowByTurn("frmNhanbietso", "frmDemHS"), "N1126"},
    {ShowByTurn("frmNobong", "frmCountLearn21"), "BC1101"},
};

// An action's problem code is its own code, but for these.
QString ProblemCodeOf(const QString& action) {
  // Built once, on the first call. The keys are compared exactly, letter case included, and the
  // lookup takes a single step: a value found here is not looked up again. Several actions may
  // share a problem code, as FMath3101a and FMath3101b share FMath3101. The letters are no guide
  // to the pairing: the action FF2N4201a has the problem code FF2N4201b_1, and FF2N4201b has
  // FF2N4201a_1.
  static const QHash<QString, QString> exceptions = {
      {"M2104a", "FSU2101"},
      {"M2104b", "FSU2102"},
      {"M2104c", "FSU2103"},
      {"M2105a", "FTU2101"},
      {"M2105b", "FTU2102"},
      {"M2105c", "FTU2103"},
      {"M2105d", "FTU2104"},
      {"M2106a", "FCU2101"},
      {"M2106b", "FCU2102"},
      {"M2106c", "FCU2103"},
      {"M2106d", "FCU2104"},
      {"M2201a", "FSU2201"},
      {"M2201b", "FSU2202"},
      {"M2202a", "FTU2201"},
      {"M2202b", "FTU2202"},
      {"M2202c", "FTU2203"},
      {"M2203a", "FTU2204"},
      {"M2203b", "FTU2205"},
      {"M2203c", "FTU2206"},
      {"M3102a", "FSU3101"},
      {"M3102b", "FSU3102"},
      {"M3103a", "FCU3103"},
      {"M3103b", "FCU3104"},
      {"FMath3101a", "FMath3101"},
      {"FMath3101b", "FMath3101"},
      {"FMath3103a", "FMath3103"},
      {"FMath3103b", "FMath3103"},
      {"E3204", "FMath3107"},
      {"E3205", "FMath3108"},
      {"4101", "3217"},
      {"4102", "3218"},
      {"4103", "3219"},
      {"A4200", "4200"},
      {"M4101a", "FCU4101"},
      {"M4101b", "FCU4102"},
      {"M4102a", "FSU4101"},
      {"M4102b", "FSU4102"},
      {"M4103a", "FTU4103"},
      {"M4103b", "FTU4104"},
      {"FF2N4101a", "FF2N4101a_1"},
      {"FF2N4101b", "FF2N4101a_2"},
      {"FF2N4101c", "FF2N4101a_0"},
      {"FF2N4201a", "FF2N4201b_1"},
      {"FF2N4201b", "FF2N4201a_1"},
      {"FF2N4202c", "FF2N4202b_2"},
      {"FF2N4202d", "FF2N4202a_2"},
      {"GT5102", "FUR_3203"},
      {"FCU5110", "FCU5109"},
  };
  // The second argument is the fallback, so P2151 comes back unchanged while 4101 comes back as
  // 3217. FixedLaunchers hands the result to ExerciseChoices as a list of codes, so a value with a
  // space in it would become two entries, and one with a bar or a final '#' would become a draw.
  return exceptions.value(action, action);
}

// A run stores its own action code and keeps the score, but for these.
RunStart RunStartOf(const QString& action) {
  // FCU5110 needs its entry both here and in ProblemCodeOf: this one sets the action code that the
  // run stores, the other sets the problem code. The three resets belong to actions with a pair of
  // windows. BeginRun reads them, and Launch calls it for a fresh run only, so switching to the
  // other window after a decline leaves the score as it is.
  static const QHash<QString, RunStart> exceptions = {
      {"FCU5110", {.StoredAction = "FCU5109"}},  // a second name of FCU5109, which runs exactly as that
      {"2106c", {.ResetsScore = true}},
      {"3201", {.ResetsScore = true}},
      {"3215", {.ResetsScore = true}},
  };
  // For an action without an entry this is a default RunStart. Its StoredAction is empty, which
  // BeginRun takes to mean the launcher's own action code, and its ResetsScore is false.
  return exceptions.value(action);
}

}  // namespace

// Unrolls the table into one launcher for each action code, each with a list of exactly one entry.
// What differs between launchers comes from the row (window, place, behaviour after a decline) and
// from the two exception lookups (problem code, start of the run).
std::vector<Launcher> FixedLaunchers() {
  std::vector<Launcher> launchers;
  // The names refer to the row itself. The window choice that goes into a launcher carries
  // pointers to string literals, which last as long as the program, so the launchers may outlive
  // this loop.
  for (const auto& [window, actions] : kActionsByWindow) {
    // With End, Launch returns nothing as soon as RepeatAction is off. With SwitchWindow it picks
    // again and moves the turn. For 4156, starting from a turn of 0, the first window is frmChia0,
    // the next frmNgang, then frmChia0 again, all on the problem code that is already in the
    // context.
    const AfterDecline then = window.Second ? AfterDecline::SwitchWindow : AfterDecline::End;
    // The split keeps empty parts, so a doubled space in the table would make a launcher with an
    // empty action code.
    for (const QString& action : QString(actions).split(u' ')) {
      // The values follow the order of Launcher's members. With a single entry, Draw always gives
      // number 1, spends no random draw and leaves PresentationTurn alone, which ShowByTurn relies
      // on. Turn or DrawAsTurn would set the turn to 1 before every pick, and AdvanceTurn would
      // then make it 2, so a pair would show its second window each time. For 4101 the launcher
      // holds the action 4101, the problem code 3217, the pair frmAddSub2Row and frmNgang, and a
      // default start.
      launchers.push_back(
          {{action, window.Row}, Selection::Draw, then, {ProblemCodeOf(action), window}, RunStartOf(action)});
    }
  }
  return launchers;
}

}  // namespace quorvia
