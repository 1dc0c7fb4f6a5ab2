// The reviews: mixes of the exercises that a class has met. Each names its own windows, which are not always those of
// the action with the same code.

#include "catalogue/launchers/launcher.h"

namespace quorvia {
namespace {

// Five entries, since the two words of the last row count separately. S42, S42NUM and S5202 splice
// them in, so there each has a place of its own in the draw. Grade5Fractions wraps them in OneOf,
// and there all five share one place. A code added here shifts the odds of everything else in the
// first three reviews, but not in S51 or S51NUM.
ExerciseChoices FractionOperations() {
  // 4210a and 4210b open frmPSNguyen here, although the actions of the same codes open
  // frmPSNhanChia. The row in the review decides, because Launch takes the window from the
  // launcher's own list.
  return {
      {"4209", "frmPSNhanChia"},
      {"4212", "frmPSNguyen"},
      {"4210", "frmPSNhanChia"},
      {"4210a 4210b", "frmPSNguyen"},
  };
}

// Six entries that stand first in both S21 and S21NUM, so they have the numbers 1 to 6 in each.
// Both reviews use DrawAsTurn: a drawn 3 picks 1207 and is also stored as the PresentationTurn.
// Reordering these rows changes what a number means in both.
ExerciseChoices Grade2Opening() {
  // Either spends a draw on the window and leaves the turn alone, so the number that SelectEntry
  // stored stays as it was drawn.
  return {
      {"N2101", Either("frmVietDocSo", "frmDocVietSo")}, {"N2102", "frmPhanTichSo"},
      {"1207", Either("frmAddSub2Row", "frmNgang")},     {"1209", Either("frmAddSub3Row", "frmNgang3So")},
      {"1208", Either("frmAddSub2Row", "frmNgang")},     {"1210a", Either("frmAddSub3Row", "frmNgang3So")},
  };
}

// Ten entries, five for each window, so the two windows come up equally often. They open S22 and
// S22NUM. In S22NUM they stand before the eight entries of NumbersUpTo1000, which gives the tables
// 10 of 18 places.
ExerciseChoices TablesUpTo5() {
  // Each word is a complete code with a place of its own. 2202 is no heading for the four codes
  // before it and is drawn as often as any one of them.
  return {
      {"22012 22013 22014 22015 2202", "frmBangNhan"},
      {"22032 22033 22034 22035 2204", "frmBangChia"},
  };
}

// Eight entries, numbered 22 to 29 in S22 but 11 to 18 in S22NUM, because different lists come
// before them. The code 2205a is thus number 22 in one review and 11 in the other, and a stored
// turn has a meaning only together with its launcher.
ExerciseChoices NumbersUpTo1000() {
  // Spaces and bars set the odds. 2207, 2208 and 2209 are separate words and hold three places
  // against the one of 2205a; joined by bars they would share a single place.
  return {
      {"2205a", "frmVietDocSo"},
      {"2205b", "frmDocVietSo"},
      {"2206", "frmPhanTichSo"},
      {"2207 2208 2209", "frmSoSanhTP"},
      {"2210 2211", Either("frmAddSub2Row", "frmNgang")},
  };
}

// Eleven entries, first in S31 and S31NUM. A word with a bar counts once: the list is split at
// spaces before the bars are looked at, so "2210|2211" is entry 5 and 3103 is entry 6.
ExerciseChoices Grade3Opening() {
  // S31NUM has 36 entries in all, so 3103 comes up once in 36 draws, while 2210 has to win a
  // second draw against 2211 and comes up once in 72. Entry 5 spends three draws: its number, the
  // code within it and the window.
  return {
      {"3101a", "frmVietDocSo"},
      {"3101b", "frmDocVietSo"},
      {"N3101", "frmPhanTichSo"},
      {"3102", "frmSoSanhTP"},
      {"2210|2211 3103 3104 3105 3106", Either("frmAddSub2Row", "frmNgang")},
      {"3107 3108", Either("frmAddSub3Row", "frmNgang3So")},
  };
}

// Fourteen entries, seven for each window, numbered 16 to 29 in S31 and 12 to 25 in S31NUM. A code
// added to one row only would tip the balance between the two windows.
ExerciseChoices TablesUpTo10() {
  // The underscore means nothing to ParseWord, which reacts only to a bar or a final '#'. 3109_6
  // therefore stays whole as a problem code.
  return {
      {"3109_6 3109_7 3109_8 3109_9 3109_0 3110 3111", "frmBangNhan"},
      {"3112_6 3112_7 3112_8 3112_9 3112_0 3113 3114", "frmBangChia"},
  };
}

// Eleven entries: three, then one, then seven. They are numbers 60 to 70 in S31 and the last ones,
// 26 to 36, in S31NUM. The middle word hides three codes behind one place, so in S31NUM 3118a
// comes up once in 108 draws and 3119 once in 36.
ExerciseChoices Grade3ProductsAndQuotients() {
  // The three 3118 codes have one window here, while the actions of those names take turns between
  // frmNhanNguyen and frmNgang.
  return {
      {"3115 3116 3117", Either("frmNhanNguyen", "frmNgang")},
      {"3118a|3118b|3118c", "frmNhanNguyen"},
      {"3119 3120 3121 3122 3123 3124 3125", Either("frmChiaKRG", "frmNgang")},
  };
}

// Four entries, numbers 1 to 4 in both S32 and S32NUM. Each has one code and one window, so a pick
// from them costs a single random draw, the one for the number.
ExerciseChoices NumbersUpTo10000() {
  return {
      {"3201a", "frmVietDocSo"},
      {"3201b", "frmDocVietSo"},
      {"3202", "frmPhanTichSo"},
      {"3203", "frmSoSanhTP"},
  };
}

// Six entries, since 3217 and 3218 are two words. In S32NUM they are numbers 20 to 25. Both codes,
// and 3219, also stand in Grade4Opening with the same windows, so a change to one of those rows
// usually concerns the other list too.
ExerciseChoices NumbersUpTo100000() {
  // Exercises() lists a code once with each window of its pair, so the row of 3217 and 3218 adds
  // four exercises and each other row adds one.
  return {
      {"3215a", "frmVietDocSo"}, {"3215b", "frmDocVietSo"},
      {"3216", "frmPhanTichSo"}, {"3217 3218", Either("frmAddSub2Row", "frmNgang")},
      {"3219", "frmNgang3So"},
  };
}

// Nine entries, which open S41 and S41NUM. The codes are problem codes and not action codes: 3217,
// 3218 and 3219 are what ProblemCodeOf gives for the actions 4101, 4102 and 4103. Writing 4101
// here would put that text in the context as the problem code, because nothing translates the
// codes of a review.
ExerciseChoices Grade4Opening() {
  // 3219 appears in frmNgang3So only, while the action 4103, which has the same problem code,
  // takes turns between frmAddSub3Row and that window.
  return {
      {"3217 3218", Either("frmAddSub2Row", "frmNgang")},
      {"3219", "frmNgang3So"},
      {"4104a", "frmVietDocSo"},
      {"4104b", "frmDocVietSo"},
      {"4105", "frmPhanTichSo"},
      {"4106 4107", Either("frmAddSub2Row", "frmNgang")},
      {"4108", "frmNgang3So"},
  };
}

// Twenty-nine entries from one row, the largest of these shared lists. In S41NUM they are numbers
// 10 to 38 of 54, so more than half the draws there land on them. Within the list the codes that
// begin with 4109 hold six places and 4113 holds one.
ExerciseChoices Grade4Products() {
  // The space at the end of the first literal separates 4111b from 4111c; without it the two would
  // join into one code. 4153 can appear in either window here, while the action 4153 has frmNgang
  // alone.
  return {
      {"4150 4151 4152 4153 4109 4109a 4109b 4109c 4109d 4109e 4110 4110a 4110b 4110c 4110d 4110e 4111 4111a 4111b "
       "4111c 4111d 4112 4112a 4112b 4112c 4112d 4113 4125 4126",
       Either("frmNhanNguyen", "frmNgang")},
  };
}

// Sixteen entries, the last ones in S41 and S41NUM, where they are numbers 39 to 54 in the latter.
// Every row pairs frmNgang with another window, so Windows() meets that id four times and keeps
// the first: the result is frmChiaRG, frmNgang, frmChia0, frmChiaKRG.
ExerciseChoices Grade4Quotients() {
  return {
      {"4155", Either("frmChiaRG", "frmNgang")},
      {"4156", Either("frmChia0", "frmNgang")},
      {"4114 4115 4116 4117 4118 4119", Either("frmChiaKRG", "frmNgang")},
      {"4120 4121 4122 4122a 4122b 4122c 4130 4131", Either("frmChiaRG", "frmNgang")},
  };
}

// Nine entries that can give 41 problem codes, because each word with a '#' holds nine codes in
// one place. S42NUM adds the five of FractionOperations, which makes 14 places: 4201 comes up once
// in 14 draws and 42057 once in 126.
ExerciseChoices FractionBasics() {
  // 4200 is a problem code; the action that leads to it is called A4200.
  return {
      {"4200", "frmPSHoc"},
      {"4201 4202", "frmPSSoSanh"},
      {"4203 4204", "frmPSRutGon"},
      {"4205# 4206# 4207# 4208#", "frmPSCongTru"},
  };
}

// The same ground as FractionBasics and FractionOperations, less 4200, folded into four entries. A
// kind of exercise has one place here however many codes it offers, which keeps fractions from
// crowding out the rest of S51 and S51NUM.
ExerciseChoices Grade5Fractions() {
  // The third word nests twice: ParseWord splits it at the bars, then expands each part to nine
  // codes. Pick goes down both levels, so after the entry's number it draws one of 4 and then one
  // of 9. Among the 18 places of S51NUM, 42057 comes up once in 648 draws. OneOf gives the five
  // operations the same kind of inner list, but lets each keep its own window, which a word with
  // bars cannot do.
  return {
      {"4201|4202", "frmPSSoSanh"},
      {"4203|4204", "frmPSRutGon"},
      {"4205#|4206#|4207#|4208#", "frmPSCongTru"},
      ExerciseChoices::OneOf(FractionOperations()),
  };
}

// Three entries with two codes each, numbers 5 to 7 in S51NUM. S5203 has the first two rows
// written out in its own list, so a change to them here does not reach it.
ExerciseChoices DecimalNumbers() {
  return {
      {"N5109a|N5109b", "frmVietDocSo"},
      {"N5110a|N5110b", "frmDocVietSo"},
      {"5101a|5101b", "frmSoSanhTP"},
  };
}

// Eleven entries. S51 and S51NUM splice them in, while S5203 wraps them in OneOf as the last of
// its three entries. There 5105 comes up once in 33 draws and the list as a whole once in three;
// in S51NUM 5105 comes up once in 18.
ExerciseChoices DecimalOperations() {
  // The rows of 5104, 5106d and 5107 draw their window each time. The actions 5104 and 5107 have
  // the same pairs but take turns.
  return {
      {"5102a|5102b", "frmAddSub2Row"},
      {"5103a|5103b", "frmAddSub3Row"},
      {"5104", Either("frmAddSub2Row", "frmNgangChiaTP")},
      {"5105", "frmNgangChiaTP"},
      {"5106d", Either("frmNhanTP", "frmNgangChiaTP")},
      {"5107", Either("frmNhanTP", "frmNgangChiaTP")},
      {"5108", "frmNgangChiaTP"},
      {"51090", "frmChiaTpNgRG"},
      {"51100", "frmChiaRuRG"},
      {"51110", "frmChiaNgTpRG"},
      {"51120", "frmChiaTPTPRG"},
  };
}

// Five entries that can give ten problem codes. S5212 puts them before seven of its own, and in
// S51 they follow the four of Grade5Fractions as numbers 5 to 9.
ExerciseChoices Grade5WordProblems() {
  // The last row mixes both separators: its spaces make three entries, whose bars offer three, two
  // and two codes. The endings such as _1 belong to the problem codes; ProblemCodeOf gives
  // FF2N4101a_1 for the action FF2N4101a.
  return {
      {"FTQ2_3101|FTQ2_3102", "frmTQType1_General2"},
      {"FUR_3203", "frmTQUnitReduction"},
      {"FF2N4101a_1|FF2N4101a_2|FF2N4101a_0 FF2N4201b_1|FF2N4201a_1 FF2N4202b_2|FF2N4202a_2", "frmFind2number"},
  };
}

}  // namespace

// Each row gives an action code, a selection, the behaviour after a decline and a list. The start
// of the run is left at its default, so a review stores its own code, such as S21, and keeps the
// score. All rows use SelectAgain: a decline leads to another entry, and Launch then replaces the
// problem code along with the window.
std::vector<Launcher> ReviewLaunchers() {
  using enum Selection;
  using enum AfterDecline;
  // S11 and S12 go through their entries in order, S21 to S41NUM store the drawn number as the
  // turn, and from S42 on the number is only drawn. S11 has 14 entries, so after 1133 the turn
  // goes from 14 back to 1101. Its pairs use Either because the walk depends on the turn:
  // ShowByTurn at entry 8 would set it to 1, and entry 2 would follow instead of 9. In S5204,
  // which uses Draw, ShowByTurn can keep the turn for its own pair.
  return {
      // A term of a grade: S21 is grade 2, term 1. Those ending in NUM keep to numbers and calculation.
      {"S11",
       Turn,
       SelectAgain,
       {
           {"1101", "frmDemHS"},
           {"1102", "frmSoSanhHS"},
           {"1120", "frmVietDocSo"},
           {"1121", "frmDocVietSo"},
           {"1103 1104 1105 1106", Either("frmCongHinhHS", "frmNgang")},
           {"1107 1108", "frmNgang3So"},
           {"1130", "frmClickIMG"},
           {"1131", "frmGroupIMG"},
           {"1132", "frmDemHinhYC"},
           {"1133", "frmPhanLoai"},
       }},
      {"S12",
       Turn,
       SelectAgain,
       {
           {"1201", "frmDemHS"},
           {"1202", "frmSoSanhHS"},
           {"1220", "frmVietDocSo"},
           {"1221", "frmDocVietSo"},
           {"1203 1204", Either("frmAddSub2Row", "frmNgang")},
           {"1205", Either("frmAddSub3Row", "frmNgang3So")},
           {"1206", "frmNgang3So"},
           {"1225", "frmWeekDisplay"},
           {"1226", "frmClockDisplay"},
           {"1230", Either("frmDiemTrongNgoaiDS", "frmVeDiemTrongNgoai")},
           {"1231", "frmToMauDT"},
           {"1232", "frmDemDiemDT"},
           {"1233", "frmNoiDiemDT"},
           {"1211", "frmVietDocSo"},
           {"1213", "frmDocVietSo"},
           {"1212", "frmPhanTichSo"},
           {"1214", "frmSoSanh2So"},
           {"1215", Either("frmDienSo", "frmDienSo3chieu")},
           {"1240a|1240b", "frmDo_VeBangthuoc"},
           {"1241", "frmDoDoDai"},
           {"1242", Either("frmTinhtoanDLdoc", "frmTinhToanDLDG")},
           {"1243", "frmSoSanhDL"},
           {"1207 1208", Either("frmAddSub2Row", "frmNgang")},
           {"1209", Either("frmAddSub3Row", "frmNgang3So")},
           {"1210", "frmNgang3So"},
           {"1250", "frmTQType1_HS"},
           {"1251", "frmTQType1_General"},
       }},
      {"S21",
       DrawAsTurn,
       SelectAgain,
       {
           Grade2Opening(),
           {"FTQ1_2101", "frmTQType1_HS"},
           {"FTQ1_2102", "frmTQType1_General"},
           {"M2101 M2102", "frmDo_VeBangthuoc"},
           {"M2103", "frmDoDoDai"},
           {"FSU2101 FSU2102 FSU2103", "frmSoSanhDL"},
           {"FTU2101 FTU2102 FTU2103 FTU2104", Either("frmTinhtoanDLdoc", "frmTinhToanDLDG")},
           {"FCU2101 FCU2102 FCU2103 FCU2104", "frmchangeUnit"},
           {"2101 2102 2103 2104", Either("frmAddSub2Row", "frmNgang")},
           {"G2101", Either("frmClickIMG", "frmGroupIMG")},
           {"G2102", "frmDemHinhYC"},
           {"G2103", "frmPhanLoai"},
           {"2105c9 2105c8 2105c7 2105c6 2105c5 2105c4 2105c3 2105c2 2105c1 2106a 2106d1 2106d2 2106d3 2106d4 2106d5 "
            "2106d6 2106d7 2106d8",
            Either("frmAddSub2Row", "frmNgang")},
           {"M2107", "frmCan"},
           {"FSU2106", "frmSoSanhDL"},
           {"FTU2107", Either("frmTinhtoanDLdoc", "frmTinhToanDLDG")},
           {"M2108 FSU2107a", "frmdoluongLit"},
           {"FSU2107", "frmSoSanhDL"},
           {"FTU2110", Either("frmTinhtoanDLdoc", "frmTinhToanDLDG")},
           {"T2101 T2101a T2101b", "frmClockDisplay"},
           {"T2102", "frmCalender1"},
           {"2105a|2105d|2105b 2106a|2106b|2106e|2106c", "frmAddSub2Row"},
           {"2108", "frmNgang3So"},
           {"2109 2110", Either("frmAddSub2Row", "frmNgang")},
           {"G2104", Either("frmDiemTrongNgoaiDS", "frmVeDiemTrongNgoai")},
           {"G2105", "frmDemDiemDT"},
           {"G2106", "frmNoiDiemDT"},
           {"G2107", "frmNoiHinhYC"},
           {"FFX2101 FFX2102 FFX2103 FFX2104", "frmFindX"},
           {"C2101", "frmDienSo"},
           {"C2102", "frmDienSo3chieu"},
           {"C2103", "frmPutNumCorrect"},
       }},
      {"S21NUM",
       DrawAsTurn,
       SelectAgain,
       {
           Grade2Opening(),
           {"2101 2102 2103 2104 2105c9 2105c8 2105c7 2105c6 2105c5 2105c4 2105c3 2105c2 2105c1 2106a 2106d1 2106d2 "
            "2106d3 2106d4 2106d5 2106d6 2106d7 2106d8",
            Either("frmAddSub2Row", "frmNgang")},
           ExerciseChoices::OneOf({{"2105a", "frmAddSub2Row"}, {"2105d 2105b", "frmNgang"}}),
           ExerciseChoices::OneOf({{"2106a", "frmAddSub2Row"}, {"2106b 2106e 2106c", "frmNgang"}}),
           {"2108", "frmNgang3So"},
           {"2109 2110", Either("frmAddSub2Row", "frmNgang")},
       }},
      {"S22",
       DrawAsTurn,
       SelectAgain,
       {
           TablesUpTo5(),
           {"FTQ1_220a FTQ1_220b", "frmTQType1_General"},
           {"Line2201 Line2202 Line2203 Line2204", "frmGeomLines"},
           {"FFX2201 FFX2202", "frmFindX"},
           {"T2201 T2201a T2201b", "frmClockDisplay"},
           NumbersUpTo1000(),
           {"FCU2201 FCU2202 FCU2203", "frmchangeUnit"},
           {"FSU2201 FSU2202", "frmSoSanhDL"},
           {"FTU2201 FTU2202 FTU2203 FTU2204 FTU2205 FTU2206", Either("frmTinhtoanDLdoc", "frmTinhToanDLDG")},
           {"M2204 M2205", "frmDo_VeBangthuoc"},
           {"M2206", "frmDoDoDai"},
           {"G2205 G2206", "frmGeomTriangle"},
           {"C2201 C2202", "frmDienSo3chieu"},
           {"C2204", "frmDienSo"},
           {"TVN2201", "frmLamquenTVN"},
           {"TVN2202 TVN2202a", "frmTinhtoanTVN"},
           {"TVN2203 TVN2203a TVN2203b TVN2203c TVN2203d", "frmSoSanhTVN"},
           {"TVN2204", "frmDoiTienTVN"},
       }},
      {"S22NUM", DrawAsTurn, SelectAgain, {TablesUpTo5(), NumbersUpTo1000()}},
      {"S31",
       DrawAsTurn,
       SelectAgain,
       {
           Grade3Opening(),
           {"T3101 T3101a T3101b T3101c", "frmClockDisplay"},
           TablesUpTo10(),
           {"FFX2201 FFX2202 FFX2301", "frmFindX"},
           {"FTQ1_310a FTQ1_310b", "frmTQType1_General"},
           {"G3101", "frmNhanBietGoc"},
           {"FCU3101 FCU3102", "frmchangeUnit"},
           {"FTU3101 FTU3102 FTU3103 FTU3104 FTU3105", Either("frmTinhToanDLDG", "frmTinhtoanDLdoc")},
           {"FSU3101 FSU3102", "frmSoSanhDL"},
           {"FCU3103 FCU3104", "frmchangeUnit"},
           {"FTU3111 FTU3112 FTU3113 FTU3114 FTU3115 FTU3116", Either("frmTinhToanDLDG", "frmTinhtoanDLdoc")},
           {"FTQ2_3101 FTQ2_3102", "frmTQType1_General2"},
           {"M3107", "frmCan"},
           {"FTU3118 FTU3119", Either("frmTinhToanDLDG", "frmTinhtoanDLdoc")},
           {"FSU3105 FSU3106", "frmSoSanhDL"},
           Grade3ProductsAndQuotients(),
           {"C3101", "frmDienSo"},
           {"C3102 C3103 C3104", "frmDienSo3chieu"},
           {"FMath3101 FMath3103 FMath3102 FMath3104 FMath3105 FMath3106 FMath3107 FMath3108 FMath3109 FMath3110",
            "frmMathExpres"},
           {"G3102", "frmGeomLines"},
           {"G3103", "frmGeomTriangle"},
           {"G3104 G3105", "frmGeomRectangle"},
       }},
      {"S31NUM", DrawAsTurn, SelectAgain, {Grade3Opening(), TablesUpTo10(), Grade3ProductsAndQuotients()}},
      {"S32",
       DrawAsTurn,
       SelectAgain,
       {
           NumbersUpTo10000(),
           {"G3201", "frmDiemTrenDuongDoan"},
           {"G3202", "frmDoveTrungDiem"},
           {"G3203", "frmDrawCircle"},
           {"G3204", "frmDoBanKinh"},
           {"3204", ShowByTurn("frmAddSub2Row", "frmNgang")},
           {"3205 3206 3207", Either("frmAddSub2Row", "frmNgang")},
           {"3230", Either("frmAddSub3Row", "frmNgang3So")},
           {"3208a|3208b", "frmNgang3So"},
           {"T3201", "frmCalender2"},
           {"3209 3210", Either("frmNhanNguyen", "frmNgang")},
           {"3211 3212 3213 3214 3225 3226 3227", Either("frmChiaKRG", "frmNgang")},
           {"T3202 T3202a T3202b T3202c", "frmClockDisplay"},
           {"T3203a T3203b", "frmTQTimeDay"},
           {"FTQ1_320a FTQ1_320b", "frmTQType1_General"},
           {"FTQ2_3201", "frmTQType1_General2"},
           {"C3105 C3106", "frmdoiLama"},
           {"C3107 C3108", "frmDienSo3chieu"},
           {"FUR_3201 FUR_3202 FUR_3203", "frmTQUnitReduction"},
           {"TVN3201", "frmLamquenTVN"},
           {"TVN3202 TVN3202a", "frmTinhtoanTVN"},
           {"TVN3203a TVN3203b TVN3203c TVN3203d", "frmSoSanhTVN"},
           {"TVN3204 TVN3205", "frmDoiTienTVN"},
           {"TVN3206", "frmPhepToanTVN"},
           NumbersUpTo100000(),
           {"M3108", "frmArea"},
           {"FTU3201 FTU3202", Either("frmTinhToanDLDG", "frmTinhtoanDLdoc")},
           {"G3205 G3206", "frmGeomRectangle"},
           {"G3207", "frmXepHinh"},
           {"TVN3210", "frmLamquenTVN"},
           {"TVN3211 TVN3211a", "frmTinhtoanTVN"},
           {"TVN3212a TVN3212b TVN3212c TVN3212d", "frmSoSanhTVN"},
           {"TVN3213 TVN3214", "frmDoiTienTVN"},
           {"TVN3215", "frmPhepToanTVN"},
           {"3220 3221", Either("frmNhanNguyen", "frmNgang")},
           {"3222 3223", Either("frmChiaRG", "frmNgang")},
           {"FMath3101 FMath3102 FMath3103 FMath3104 FMath3105 FMath3106 FMath3107 FMath3108 FMath3109 FMath3110",
            "frmMathExpres"},
       }},
      {"S32NUM",
       DrawAsTurn,
       SelectAgain,
       {
           NumbersUpTo10000(),
           {"3204 3205 3206 3207", Either("frmAddSub2Row", "frmNgang")},
           {"3230", Either("frmAddSub3Row", "frmNgang3So")},
           {"3208a|3208b", "frmNgang3So"},
           {"3209 3210", Either("frmNhanNguyen", "frmNgang")},
           {"3211 3212 3213 3214 3225 3226 3227", Either("frmChiaKRG", "frmNgang")},
           NumbersUpTo100000(),
           {"3220 3221", Either("frmNhanNguyen", "frmNgang")},
           {"3222 3223", Either("frmChiaRG", "frmNgang")},
       }},
      {"S41",
       DrawAsTurn,
       SelectAgain,
       {
           Grade4Opening(),
           {"E4101 E4102 E4103 E4104", "frmMathExpress2"},
           {"FSU4104 FSU4105 FSU4106", "frmSoSanhDL"},
           {"FCU4104|FCU4105", "frmchangeUnit"},
           {"FTU4112 FTU4113 FTU4114 FTU4116", "frmTinhtoanDLdoc"},
           {"FSU4108|FSU4109|FSU4110", "frmSoSanhDL"},
           {"FCU4111|FCU4112", "frmchangeUnit"},
           {"FTU4121|FTU4122 FTU4123|FTU4124|FTU4125|FTU4126", "frmTinhtoanDLdoc"},
           {"FSU4111|FSU4112", "frmSoSanhDL"},
           {"FCU4114 FCU4115", "frmchangeUnit"},
           {"FTU4131 FTU4132 FTU4133 FTU4134 FTU4135 FTU4136", "frmTinhtoanDLdoc"},
           {"T4101", "frmTQTimeYear"},
           {"T4102a T4102b T4102c", "frmTQTimeMonth"},
           {"T4103 T4103a T4103b", "frmChangeTimeUnit"},
           {"C4101 C4102 C4103", "frmTQChart"},
           {"FOP1_4101 FOP1_4102 FOP1_4103", "frmOperation1"},
           {"E4105 E4106 E4107 E4108 E4109", "frmMathExpress2"},
           {"FF2N4101a_1 FF2N4101a_2 FF2N4101a_0", "frmFind2number"},
           {"G4101 G4102", "frmNhanBietGoc"},
           {"G4103 G4104", "frmsongsong_vuonggoc"},
           {"G4105 G4106", "frmVeDTVuongGocSongSong"},
           {"G4107", "frmNoiHinhYC"},
           {"G4108", "frmKeThemDT"},
           Grade4Products(),
           {"FCU4101|FCU4102", "frmchangeUnit"},
           {"FSU4101|FSU4102", "frmSoSanhDL"},
           {"FTU4101 FTU4102 FTU4103|FTU4104 FTU4105", "frmTinhtoanDLdoc"},
           {"FOP2_4101 FOP2_4102 FOP2_4103 FOP2_4104 FOP2_4105 FOP2_4106 FOP2_4107 FOP2_4108 FOP2_4109 FOP2_4110 "
            "FOP2_4111 FOP2_4112 FOP2_4113 FOP2_4114",
            "frmOperation2"},
           Grade4Quotients(),
       }},
      {"S41NUM", DrawAsTurn, SelectAgain, {Grade4Opening(), Grade4Products(), Grade4Quotients()}},
      {"S42",
       Draw,
       SelectAgain,
       {
           {"A4201 A4202 A4203 A4204 A4205 A4206 A4207 A4208 A4209 A4210", "frmDivide2593"},
           {"FCU4201 FCU4202", "frmchangeUnit"},
           {"FTU4201 FTU4202", "frmTinhtoanDLdoc"},
           {"G4201 G4202", "frmGeomRectangle"},
           FractionBasics(),
           FractionOperations(),
           {"G4203", "frmGeomRectangle"},
           {"FF2N4201b_1 FF2N4201a_1 FF2N4202b_2 FF2N4202a_2", "frmFind2number"},
           {"C4201 C4202", "frmTQMapScale"},
           ExerciseChoices::OneOf({{"T4101", "frmTQTimeYear"},
                                   {"T4102a T4102b T4102c", "frmTQTimeMonth"},
                                   {"T4103a T4103b", "frmChangeTimeUnit"}}),
           {"FMath3101|FMath3102|FMath3103|FMath3104|FMath3105|FMath3106|FMath3107|FMath3108|FMath3109|FMath3110",
            "frmMathExpres"},
           {"E4101|E4102|E4103|E4104|E4105|E4106|E4107|E4108|E4109", "frmMathExpress2"},
       }},
      {"S42NUM", Draw, SelectAgain, {FractionBasics(), FractionOperations()}},
      {"S51",
       Draw,
       SelectAgain,
       {
           Grade5Fractions(),
           Grade5WordProblems(),
           {"FSU3101|FSU3102", "frmSoSanhDL"},
           {"FCU3103|FCU3104", "frmchangeUnit"},
           {"FTU3111|FTU3113 FTU3112|FTU3114|FTU3115|FTU3116", "frmTinhtoanDLdoc"},
           {"FSU4111|FSU4112", "frmSoSanhDL"},
           {"FCU4114|FCU4115", "frmchangeUnit"},
           {"FTU4131|FTU4133 FTU4132|FTU4134|FTU4135|FTU4136", "frmTinhtoanDLdoc"},
           {"FCU5101 FCU5102 FCU5103", "frmchangeUnit"},
           {"FTU5101 FTU5102 FTU5103 FTU5104 FTU5105", "frmTinhtoanDLdoc"},
           {"FCU5109|FCU5110", "frmchangeUnit"},
           {"FSU5101", "frmSoSanhDL"},
           {"FTU5111|FTU5112", "frmTinhtoanDLdoc"},
           {"FSU5104 FSU5105", "frmSoSanhDL"},
           {"FCU5114 FCU5115", "frmchangeUnit"},
           {"FTU5115 FTU5116 FTU5117 FTU5118 FTU5119", "frmTinhtoanDLdoc"},
           DecimalNumbers(),
           DecimalOperations(),
           {"TQ5101 TQ5102 TQ5103", "frmTQPercentRation"},
       }},
      {"S51NUM", Draw, SelectAgain, {Grade5Fractions(), DecimalNumbers(), DecimalOperations()}},

      // The last term of grade 5 goes over one topic at a time.
      {"S5201",
       Draw,
       SelectAgain,
       {{"4104a", "frmVietDocSo"},
        {"4104b 4105", "frmDocVietSo"},
        ExerciseChoices::OneOf({{"4106 4107", "frmAddSub2Row"}, {"4108", "frmNgang3So"}})}},
      {"S5202", Draw, SelectAgain, {{"4205# 4206# 4207# 4208#", "frmPSCongTru"}, FractionOperations()}},
      {"S5203",
       Draw,
       SelectAgain,
       {{"N5109a|N5109b", "frmVietDocSo"},
        {"N5110a|N5110b", "frmDocVietSo"},
        ExerciseChoices::OneOf(DecimalOperations())}},
      {"S5204",
       Draw,
       SelectAgain,
       {
           {"T5201 T5202", "frmClockAdd"},
           {"T5203", "frmClockMulti"},
           {"T5204", ShowByTurn("frmClockDiv", "frmClockDiv2")},
           {"T5205a T5205b T5205c T5205d", "frmTQTimeOperation"},
       }},
      {"S5205",
       Draw,
       SelectAgain,
       {
           {"TVNS5203", "frmLamquenTVN"},
           {"TVNS5204 TVNS5204a", "frmTinhtoanTVN"},
           {"TVNS5205a TVNS5205b TVNS5205c TVNS5205d", "frmSoSanhTVN"},
           {"TVNS5206", "frmDoiTienTVN"},
           {"TVNS5207", "frmPhepToanTVN"},
       }},
      {"S5206",
       Draw,
       SelectAgain,
       {{"FSU3101 FSU3102", "frmSoSanhDL"},
        {"FCU3103 FCU3104", "frmchangeUnit"},
        {"FTU3111 FTU3113 FTU3112 FTU3114 FTU3115 FTU3116", "frmTinhtoanDLdoc"}}},
      {"S5207",
       Draw,
       SelectAgain,
       {{"FSU4111 FSU4112", "frmSoSanhDL"},
        {"FCU4114 FCU4115", "frmchangeUnit"},
        {"FTU4131 FTU4133 FTU4132 FTU4134 FTU4135 FTU4136", "frmTinhtoanDLdoc"}}},
      {"S5208",
       Draw,
       SelectAgain,
       {{"FSU5104 FSU5105", "frmSoSanhDL"},
        {"FCU5114 FCU5115", "frmchangeUnit"},
        {"FTU5115 FTU5116 FTU5117 FTU5118 FTU5119", "frmTinhtoanDLdoc"}}},
      {"S5209", Draw, SelectAgain, {{"FCU5204 FCU5205", "frmchangeUnit"}, {"FTU5201 FTU5202", "frmTinhtoanDLdoc"}}},
      {"S5210",
       Draw,
       SelectAgain,
       {
           {"G2101", Either("frmClickIMG", "frmGroupIMG")},
           {"G2102", "frmDemHinhYC"},
           {"G2104", Either("frmDiemTrongNgoaiDS", "frmVeDiemTrongNgoai")},
           {"G2105", "frmDemDiemDT"},
           {"G3101", "frmNhanBietGoc"},
           {"G3201", "frmDiemTrenDuongDoan"},
           {"G4101 G4102", "frmNhanBietGoc"},
           {"G4103 G4104", "frmsongsong_vuonggoc"},
           {"G5212", "frmHTruCau"},
       }},
      {"S5211",
       Draw,
       SelectAgain,
       {
           {"G3103", "frmGeomTriangle"},
           {"G3104 G3105 G3205 G3206 G4201 G4202 G4203", "frmGeomRectangle"},
           {"G5201", "frmGeomTriangle"},
           {"G5202", "frmGeomRectangle"},
           {"G5203 G5204 G5205", "frmGeomCircle"},
           {"G5206 G5207 G5208 G5209 G5210 G5211", "frmGeomCube"},
       }},
      {"S5212",
       Draw,
       SelectAgain,
       {Grade5WordProblems(),
        {"TQ5101 TQ5102 TQ5103", "frmTQPercentRation"},
        {"FTQPh5201 FTQPh5202 FTQPh5203a FTQPh5203b", "frmTQphysics"}}},
      {"S5213",
       Draw,
       SelectAgain,
       {{"FMath3110", "frmMathExpres"}, {"E4101|E4102|E4103|E4104|E4105|E4106|E4107|E4108|E4109", "frmMathExpress2"}}},
      {"S5214",
       Draw,
       SelectAgain,
       {
           {"FOP1_4101 FOP1_4102 FOP1_4103", "frmOperation1"},
           {"FOP2_4101 FOP2_4102 FOP2_4103 FOP2_4104 FOP2_4105 FOP2_4106 FOP2_4107 FOP2_4108 FOP2_4109 FOP2_4110 "
            "FOP2_4111 FOP2_4115 FOP2_4112 FOP2_4113 FOP2_4114",
            "frmOperation2"},
           {"A4209 A4210", "frmDivide2593"},
           {"FFX2102 FFX2103 FFX2104 FFX2201 FFX2202 FFX2301", "frmFindX"},
       }},
      {"S5215", Draw, SelectAgain, {{"C5201 C5202", "frmTQChart"}, {"C4201 C4202", "frmTQMapScale"}}},
  };
}

}  // namespace quorvia
