/*
 * Holds a table of teacher's input for the exercise windows, written as patterns, and the function
 * that turns a pattern into one concrete input. Tests in sweep_test.cpp loop over kRows, start a
 * freshly seeded RandomSource for each row, and pass its Pattern to Expand as often as they need
 * inputs. A result is one string of parts joined by semicolons, such as "57;9" from
 * "[9-100];[9-100]", and tests that fill a panel themselves split it there. Expand keeps nothing
 * between calls but its compiled expression.
 */
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "core/arithmetic.h"
#include "core/random.h"

namespace quorvia {

// In a pattern, #n is a number of up to n digits, [a-b] one from a to b, and {a|b} one of the texts. A choice takes
// its index, or its text in single quotes.
struct Row {
  // The id must match the program's list of exercises exactly. One row is enough to take the
  // window out of the sweep by its own problems, and several rows may name one window, as for
  // frmNgang. The robot's sweep passes over outcomes whose window differs from this id.
  const char* Window;
  // The action has to open Window first: the tests look up the problem code with which the
  // action's first window opens, and visit Window with that code. The action's grade also becomes
  // ActionGrade in the robot's sweep, so a different action can change the problems and bounds of
  // the same window.
  const char* Action;
  // Names before an equals sign, single quotes and the decimal comma of "#4,#3" pass through
  // Expand unchanged. Semicolons may stand inside a choice, so inputs of one row can differ in
  // their number of parts: "{0|1;[2-9]}" gives "0" or "1;6". Enough values must suit the window:
  // of a row's 24 inputs the robot's sweep wants at least 3 accepted.
  const char* Pattern;
};

// A row for each window that takes the teacher's input on a panel of its own, and for those on panels of entry rows
// whose sizes reach past what their items draw; a window on entry rows with no row is swept by its own problems.
// The actions of the rows take numbers of any size, so that the patterns keep the bounds of their items; where the
// problems of an item are all of one kind, such as divisions that come out exact, a pattern draws some of that kind
// too. Some of the actions show their problems by turns in a second window, whose problems the row leaves alone.
inline constexpr Row kRows[] = {
    {"frmAddSub2Row", "5102a", "#8{|,#4};{+|-};#6{|,#2}"},
    {"frmAddSub3Row", "5103a", "#8{|,#2};#6;#5{|,#3}"},
    {"frmBangChia", "22032", "[0-11]"},
    {"frmBangNhan", "22012", "[0-11]"},
    {"frmNgang", "4153", "#4;x;{10|100|1000|10000}"},
    {"frmNgang", "P2244", "{0;x;[1-9]|[1-9];x;0}"},  // lessons of the number 0 in products and quotients
    {"frmNgang", "P2245", "0;:;[1-9]"},
    {"frmNgang3So", "4108", "#9{||,#2};{+|-};#7;{+|-};#7{||,#3}"},
    {"frmNgangChiaTP", "5105", "#4,#3;x;{10|100|1000|10000}"},
    {"frmNhanNguyen", "3115", "{#6;#6|{1|2|3}{0|1|2|3};[2-3]}"},
    {"frmNhanTP", "5107", "#4,#3;#3{|,#2}"},
    {"frmNhanChiaHS", "2213", "{[1-5]|12|20};{x|:};[1-5]"},
    {"frmMathExpres", "FMath3105",
     "{CboKieuBT=0;CboDangCuthe=[0-9]|CboKieuBT=[1-6]};"
     "{Command7|txtSoBT0=#6;txtSoBT1={+|-|x|:};txtSoBT2=#3;txtSoBT3={+|-|x|:};txtSoBT4=#2}"},
    {"frmMathExpress2", "E4107",
     "CboKieuBT=[0-2];CboDangCuthe=[0-2];"
     "{Command7|txtSoBT0=#7;txtSoBT1={+|-|x|:};txtSoBT2=#3;txtSoBT3={+|-|x|:};txtSoBT4=#2}"},
    {"frmOperation2", "FOP2_4108", "Cbophamvi=[0-8];Command12;CmdAutoOPR2"},
    {"frmFindX", "FFX2101", "CboDangToan=[0-5];OptKieuBien=[0-2];OptCachGiai=[0-1];{Command6|#7;#7|#6000;[1-8]}"},
    {"frmQuanheSo", "P3181", "0;{0|1;[2-9]}"},
    {"frmTBcong", "P41111", "{CmbTBC='[2-6]';0;#4;cmdAutoTBC|0;9;#4;#4}"},
    {"frmCalculate", "C5101", "OptMTinhMode={0|1|1;#4.#3;#3;CmbPT=[0-3]|2;optTypePercent=[0-2];#5;{#3|12.5|800}}"},
    {"frmChiaKRG", "4114", "{#9;[10-99]|#6000;{20|25|40|50}}"},  // divisors of two digits
    {"frmChiaRG", "3213", "{#4;[2-9]|#1000;{2|4|5|8}}"},         // four digits by one
    {"frmChia0", "4156", "#6000;{10|20|500|1000}"},
    {"frmChiaRuRG", "51101", "#6;{8|25|64|125|1600}"},
    {"frmChiaTpNgRG", "51091", "#4,#3;{1|3|8|25|1600}"},
    {"frmChiaNgTpRG", "51111", "#4;{0,5|1,0|0,025|12,8|0,00001}"},
    {"frmChiaTPTPRG", "51121", "#4,#4;{0,5|1,0|0,025|12,8|0,00001}"},
    {"frmDivide2593", "A4201", "OptMucDoChHet=[0-2];{[1-5]|2;[10-14];14|5;99999;99999}"},
    {"frmPhanTichSo", "4105", "#9{|#3}"},
    {"frmPhanTichCT", "N3235", "#9{|#3};optKieuPhantich=[0-2]"},
    {"frmVietDocSo", "4104a", "#9{|#3}"},
    {"frmDocVietSo", "4104b", "#9{|#1}"},
    {"frmDocVietSo", "N5110a", "#5,[1-9]{|[1-9]}"},
    {"frmdoiLama", "C3105", "Option1=[0-1];[0-1001]"},
    {"frmDemHS", "N116", "[0-21]"},
    {"frmClockDisplay", "T3101",
     "Cmbisclock=[0-1];cmbClock=[0-3];{CmbLevel=[0-1];[0-25]|CmbLevel=[2-4];[0-25];[0-61]}"},
    {"frmSoSanhHS", "N117", "[0-21];[0-21]"},
    {"frmCongHinhHS", "P1112", "[0-1];+;[0-2]"},
    {"frmSoSanh2So", "1214", "[9-100];[9-100]"},
    {"frmCountLearn2", "N1143", "[0-13];cmbPhamVi=[0-2]"},
    {"frmCountLearn3", "N1144", "[0-21];cmbPhamVi=[0-3]"},
    {"frmDienSo", "C1101", "CboArr={'10'|'12'};CboSoVTthieu='[1-5]';cboBuocNhay={'1'|'2'|'5'};#4"},
    {"frmDienSo3chieu", "C1212", "Cboopt=[0-3];CmbPv=[0-2];Command5"},
    {"frmPutNumCorrect", "C2103", "cboPviPutNumcorr=[0-1];OptDangPT=[0-1];OptKieuBieuDien=[0-3];[3-40];{#3|97}"},
    {"frmPSSoSanh", "4201", "{#3;[1-999];#3;[1-999]|#3;7;#3;7}"},
    {"frmSoSanhHonSo", "P51114", "[1-99];#2;[1-99];[1-99];#2;[1-99]"},
    {"frmSoSanhTP", "5101a", "#5{|,#3};#4{|,#4}"},
    {"frmSoSanhTPLTy", "N4135", "#9{|#1};#9{|#1}"},
    {"frmPSHoc", "A4200", "[1-9];[2-10]"},
    {"frmChangeTimeUnit", "T4103a", "optTime=[0-5];OptNho=[0-1];OptDongian=[0-1];#4;[0-60]"},
    {"frmCalender1", "T2102", "Combo3=[0-3];cmdthang=[0-12];cmdnam=[0-5];cmdngay=[0-30];cmdthu=[0-6]"},
    {"frmCalender2", "T3201", "CboQuest=[0-7];CboThang=[0-11];CboNam=[0-5];Cbongay=[0-30];CboThu=[0-6]"},
    {"frmWeekDisplay", "1225", "Cbocauhoi=[0-5];Medbox={[1-31]/[1-12]/20[10-30]|};Cbngay=[0-6];Cobthu=[0-6]"},
    {"frmTQTimeDay", "T3203a",
     "OptTQ1=[0-1];OptIO1=[0-1];OptTmDisp=[0-1];CmbTQ1=[0-2];{Command3;Command4|[4-11];[0-60];[0-9];[0-60]}"},
    {"frmTQTimeMonth", "T4102a",
     "CboLoiVan=[0-2];OptLevel=[0-2];CboTimeBG(0)=[0-26];CboTimeBG(1)=[0-11];ChkHienLich=[0-1];"
     "{OptIOType=0;[0-110]|OptIOType=1;CboTimeKT(0)=[0-30];CboTimeKT(1)=[0-11];CboTimeKT(2)=[0-1]}"},
    {"frmTQTimeYear", "T4101",
     "CboKieu=[0-6];CboYearBG=[0-18];CboYearKT=[0-18];CboCen=[0-19];CboNamThu=[0-99];"
     "ChkShowCalen=[0-1]"},
    {"frmNoiDiemDT", "1233", "[1-5]"},
    {"frmNoiHinhYC", "G2107", "CboHinh=[0-3];[0-4]"},
    {"frmKeThemDT", "G4108", "[1-10]"},
    {"frmsongsong_vuonggoc", "G4103", "OptChon=[0-1];[0-1]"},
    {"frmVeDTVuongGocSongSong", "G4105",
     "{'Vuông góc'|'Song song'};{'Vẽ đoạn thẳng qua điểm'|'Nối điểm tạo 2 đoạn thẳng'}"},
    {"frmChuyenDoiSTP", "P51103",
     "{optDangofChuyendoiSTP=0|optDangofChuyendoiSTP=[1-2];optLevelChuyendoiSTP=[0-1]};"
     "{|chkNhapTTChuyendoiSTP=1;#4;{10|100|1000|16|40|125|128|3}}"},
    {"frmClockAdd", "T5201", "optTime=[0-5];#4;{#2|0};cmbPT=[0-1];#3;{#1|0}"},
    {"frmClockMulti", "T5203", "optTime=[0-5];#4;{#1|0};[1-9]"},
    {"frmClockDiv", "T5204a", "optTime=[0-5];{120|96|#3};{0|24|#2};{2|3|4|6}"},
    {"frmClockDiv2", "T5204b", "optTime=[0-5];{10|7|#3};{0|30|#2};{2|3|4|6}"},
    {"frmTQTimeOperation", "T5205", "OptDonViTG=[0-1];OptPhepToan=[0-3];CboLVan=[0-2];{CmdSinhDL|#2;#2;#2;#2;#3}"},
    {"frmGeomRectangle", "G3104",
     "cmbHinh=[0-4];OptDangToan=[0-1];{optSinhDL=1|CboDvi=[0-3];{[8-260]|#2,#2};{[8-260]|#3};{[8-110]|#2,#1}}"},
    {"frmGeomTriangle", "G2205",
     "OptType=[0-1];OptTypEvalu=[0-1];CmbUnit=[0-2];{Command3|[1-999];[1-999];[1-999];[1-999]|#2;#2;#2;#2}"},
    {"frmGeomCircle", "G5203", "OptchonBt=[0-1];OptBk=[0-1];Cbodv1=[0-3];{[0-120]|#2,#1}"},
    {"frmGeomCube", "G5206",
     "OptKieuhinh=[0-1];optKieubt=[0-2];OptSolution=[0-1];Cbodonvi=[0-3];"
     "{Command3|{#2|#2,#2|49,99|0|51};{#2|#2,#2|49,99};{#2|#2,#1|0,5}}"},
    {"frmGeomLines", "Line2201",
     "Cbocount='[2-5]';Image2=[0-2];OptTypeSolut=[0-1];CboDv=[0-2];{Command7|#3;#3;#3;#3;#3|#2;#2;#2;#2;#2}"},
    {"frmPSCongTru", "42061", "#4;[1-9999];{+|-};#4;[1-9999]"},
    {"frmPSNhanChia", "42091", "#4;[1-9999];{x|:};#4;[1-9999]"},
    {"frmPSRutGon", "4204", "[1-99999];[1-99999]"},
    {"frmquydongMS", "P42112", "{Check3=0;OptTypeQDMS=[0-3];cmbPvqd=[0-2]|#4;#4;#4;#4}"},
    {"frmChuyendoiHS", "P51116", "{chkNhapPS=0;[0-9999]|[2-9999];[1-9999];[1-9999]|optChuyenPsHs=1;#4;#3;#4;#4}"},
    {"frmTinhtoanDLdoc", "FTU4121", "optTime=[0-3];cmbDVdo=[1-3];optKDTT=[0-1];optPTDL=[0-1];cmbPT={0|1};#3;#1;#2;#1"},
    {"frmTinhtoanDLdoc", "FTU5105", "optTime=[0-3];cmbDVdo=[1-3];optKDTT=[0-1];optPTDL=[0-1];cmbPT={2|3};#3;#1;[2-9]"},
    {"frmDoiTienTVN", "TVN3214", "OptMucTD=[0-2];OptMoneyLevel=[0-2];OptKieuDoi=[0-1];{CmdSinhMoney|#5}"},
    {"frmPhepToanTVN", "TVN3206", "optTien=[0-2];cmbPTTien=[0-3];optKPT=[0-1];{cmdTudongsinh|#5;#4;#4}"},
    {"frmTinhToanDLDG", "FTU5111", "optTime=[0-3];cmbDVdo=[1-3];optKDTT=[0-1];cmbPT=[0-3];#2;#1;{#2;#1|[2-9]}"},
    {"frmchangeUnit", "FCU2201", "OptMT=[0-3];OptIS=[0-1];{Command4|#3|#3;[1-9]}"},
    {"frmSoSanhDL", "FSU4104", "OptMTSS=[0-3];{#5;#5|OptCTSS=2;#3;[1-9];#3;[0-9]}"},
    {"frmOperation1", "FOP1_4101",
     "OptPhamvi=[0-1];Combo3=[0-3];{OptDangtoan=0;#5;#5|OptDangtoan=1;#5;#5;#5|OptTinhchat=1;CmdAuto}"},
    {"frmTinhtoanTVN", "TVN3211",
     "OptPri=[0-2];{OptProbT=1|OptProbT=0;OptHAnhHien=0};CmbCate=[0-2];"
     "{Command6|Cmbsoluong=2;#3;#3;#5|Cmbsoluong=3;#3;#3;#3;#5|OptProbT=0}"},
    {"frmSoSanhTVN", "TVN3212", "OptSsKieu=[0-3];OptMucTien=[0-2];{[1-5];[1-5]|#5;#5}"},
    {"frmDemHinhYC", "1132", "{Cboloaihinh=[0-3]|}"},
    {"frmDemDiemDT", "1232", "{Cbodiem={'4'|'5'|'6'|'7'};Cbodt=[0-2]|Cbodiem=[0-5]|}"},
    {"frmToMau", "G1112", "CboDang=[0-7];CboMau=[0-2]"},
    {"frmToMauDT", "1231", "CboHuong=[0-1];{CboDang=0;CboMau=[0-2]|CboDang=1}"},
    {"frmGroupIMG", "1131", "cboGroupIMG=[0-3];cboGroupIMG1=[0-4]"},
    {"frmDiemTrongNgoaiDS", "1230", "CboInOutHinh=[0-2]"},
    {"frmDiemTrenDuongDoan", "G3201", "CboDuongThangDoanThang=[0-1];CboDiemTrenNgoai=[0-1]"},
    {"frmNhanBietGoc", "G3101", "OptHoiGoc=[0-2];CboSoGoc=[0-2]"},
    {"frmLamquenTVN", "MO2217",
     "optTypeLQTien=[0-1];ChkX=[0-1];ChkMoney(0)=[0-1];ChkMoney(1)=1;ChkMoney(2)=[0-1];ChkMoney(3)=[0-1]"},
    {"frmArea", "M3108", "CboDienTich=[0-1];{[5-20]|CmdSinhTDienTich}"},
    {"frmVolume", "M5201", "{[1-15]|CmdSinhTuDong}"},
    {"frmDoLuongSTP", "P51109", "cboKieuDvi=[0-3];{chkChonDviDo=0|chkChonDviDo=1;cboDviCuthe=[0-2]}"},
    {"frmDoDoDai", "M2103", "CboDaiDT(9)=[0-5];CboDaiDT(7)=[0-7];CboDaiDT(4)=[0-4]"},
    {"frmTQMapScale", "C4201",
     "OptKieuLoiGiai=[0-1];{cboDviMap=[0-2];cboDviThuc=[0-1];TxtTyle={1000|5000|200000|#6};TxtKcBando=#2{|,5}|"
     "OptKieuTinhKc=1;cboDviMap=[0-2];cboDviThuc=[0-1];TxtTyle={1000|200000|5000|#6};TxtKcThuc=#3|"
     "OptChuDeChHet=1;OptKieuTinhKc=[0-1]}"},
    {"frmTQPercentRation", "TQ5101",
     "OptProbType=[0-1];OptSolutType=[0-1];{OptTypeQue=0;Command6|OptTypeQue=1;TxtInvalue(0)=#6;TxtInvalue(2)=#2{|,5}|"
     "OptTypeQue=2;TxtInvalue(1)=#4;TxtInvalue(2)={5|8|25|40|12,5}}"},
    {"frmTQphysics", "FTQPh5201",
     "{OptTphysic=[0-1];CmdTest|OptTphysic=2;OptType=[0-2];CmdTest|TxtInpPhysic(0)=#3;TxtInpPhysic(2)={2|4|5|8}|"
     "OptTphysic=1;TxtInpPhysic(1)=#2{|,5};TxtInpPhysic(2)=#1}"},
    {"frmXepHinh", "G3207", "CboXepHinh=[0-14]"},
    {"frmDrawCircle", "G3203", "CboDrawCircle=[0-4]"},
    {"frmTQType1_General", "FTQ1_3200",
     "OptOp_tq1=[0-3];{CmdNextTq1|CmdPrevioustq1|};OptSolutiontq1=[0-2];{Command9|#3;#3|[1-9];[1-9]}"},
    {"frmTQType1_General2", "FTQ2_3201",
     "OptOp=[0-3];{CmdNext|CmdPrevious|};OptSolution=[0-2];{CmdAuto|#3;#3|[2-9];[1-9]}"},
    {"frmThongkeDL", "C3212",
     "optTypeCH=[0-1];cmbCHTK=[0-7];cmbThongke=0;txtInpMinMaxTK0=[10-20];txtInpMinMaxTK1=[40-999];"
     "{Check5=0|txtInpTK0=#3;txtInpTK1=#3}"},
    {"frmTQChart", "C4101", "OptTypeChart=[0-1];optTypeCalculator=[0-2];CmdRnd;CmdAuto"},
    {"frmTQUnitReduction", "FUR_3201", "OptDangBai=[0-1];OptTrinhB=[0-2];cmdDeNgauNhienTQUnit;CmdSinhDL"},
    {"frmFind2number", "FF2N4101a",
     "OptItype=[0-2];ChkDRType=[0-1];OptProType=[0-1];OptSolut=[0-2];cmdnhapDL;Command8"},
    {"frmTQType1_HS", "1250", "OptOp=[0-1];CboKieuAnh=[0-3];{CmdSinhDL|TxtSoHang0=[0-10];TxtSoHang1=[0-10]}"},
    {"frmDo_VeBangthuoc", "1240a", "CboDonVi=[0-2];Combo1=[0-3];CboDaiDT(0)=[0-1]"},
    {"frmDo_VeBangthuoc", "1240b", "CboDonVi=[0-2];CboDoDaiYC=[0-4]"},
    {"frmDoBanKinh", "G3204", "CboDVDo=[0-2];CboDo=[0-1]"},
    {"frmDoveTrungDiem", "G3202", "CboDonViThuoc=[0-2];CboNuaDoDai=[0-1]"},
    {"frmNhanbietHinh", "G5222", "cboChonHinh=[0-12]"},
    {"frmHTruCau", "G5212", "{Cmbchonhinh=[0-1];OptTypeQuest=[0-3]|Cmbchonhinh=2}"},
    {"frmClickIMG", "1130", "CboSoLuongHinh=[0-2];CboChonHinh=[0-3]"},
    {"frmPhanLoai", "1133", "CboPhanLoai=[0-5]"},
    {"frmdoluongLit", "M2108", "{CboLitType=[0-1]|CboLitType=2;CboSoPTinh=[0-1]|CboLitType=3;CboSoPTinh=[0-2]}"},
    {"frmCan", "M2107", "Optdv=[0-1];OptThaoTacCan=[0-1]"},
    {"frmtruLit", "M2141", "CboBinhChua=[0-2];{CmdSinhTuDong|txtBinhChua=[10-50]}"},
};

// Replaces one mark at a time in its own copy of the pattern. "#8{|,#4};{+|-}" may become
// "5210{|,#4};{+|-}", then "5210,#4;{+|-}", "5210,37;{+|-}" and last "5210,37;-". All draws come
// from the one generator in the order the marks are reached, so editing a pattern can shift the
// values later in its row, but not those of other rows.
inline QString Expand(QString pattern, RandomSource& random) {
  // Group 1 is the digit of #n, groups 2 and 3 are the ends of a range, group 4 is the inside of a
  // choice. #n takes a single digit, so "#6000" is #6 followed by three literal zeros: a draw of
  // 42 gives "42000". Group 4 admits no braces, so an outer choice has to wait for its inner ones,
  // and every bar in it is its own.
  static const QRegularExpression kInnermost(R"(#(\d)|\[(\d+)-(\d+)\]|\{([^{}]*)\})");
  // Each pass searches from the start, since the text just put in may hold marks. The leftmost
  // match wins, so a choice without inner braces is settled before the marks inside it. In
  // "{#6;#6|{1|2|3}{0|1|2|3};[2-3]}" both #6 and both inner choices are drawn first, then the
  // outer choice, and [2-3] only if its side was taken. The loop ends because each pass uses up a
  // mark and adds only digits or text already there.
  for (auto match = kInnermost.match(pattern); match.hasMatch(); match = kInnermost.match(pattern)) {
    // A group that took no part in the match reads as an empty text, for which toInt gives 0. The
    // #n form relies on this: number(2) is then its lower bound, 0.
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    // For #n the count of digits is drawn before the number. With #4, a count of 2 gives a bound
    // of 99 and a number from 0 to 99, which one draw up to 9999 would seldom give. For a choice
    // the bound is 0 and goes unused.
    const Whole most = match.hasCaptured(1) ? LargestNDigitNumber(random.RandomBetween(1, number(1))) : number(3);
    // The split keeps empty alternatives: "{|,#4}" gives an empty text or ",#4", and "{||,#3}"
    // lists the empty text twice among three. QString::number writes no leading zeros, so "#4,#3"
    // can give "12,5" but not "12,05". The match holds its own copy of the searched text, so
    // changing the pattern does not disturb its captures.
    pattern.replace(match.capturedStart(), match.capturedLength(),
                    match.hasCaptured(4) ? random.RandomItem(match.captured(4).split(u'|'))
                                         : QString::number(random.RandomBetween(number(2), most)));
  }
  // Text that merely resembles a mark, such as "[5]" or a brace without its partner, never matches
  // and comes out as written.
  return pattern;
}

}  // namespace quorvia
