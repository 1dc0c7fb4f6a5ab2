#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>

#include <set>

#include "catalogue/dispatcher.h"
#include "generators/item_bounds.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

constexpr int kInputsPerRow = 24;

// In a pattern, #n is a number of up to n digits, [a-b] one from a to b, and {a|b} one of the texts. A choice takes
// its index, or its text in single quotes.
struct Row {
  const char* Window;
  const char* Action;
  const char* Pattern;
};

// The actions of the rows take numbers of any size, so that the patterns keep the bounds of their items; where the
// problems of an item are all of one kind, such as divisions that come out exact, a pattern draws some of that kind
// too. Some of the actions show their problems by turns in a second window, whose problems the row leaves alone.
constexpr Row kRows[] = {
    {"frmAddSub2Row", "5102a", "#8{|,#4};{+|-};#6{|,#2}"},
    {"frmAddSub3Row", "5103a", "#8{|,#2};#6;#5{|,#3}"},
    {"frmBangChia", "22032", "[0-11]"},
    {"frmBangNhan", "22012", "[0-11]"},
    {"frmNgang", "4153", "#4;x;{10|100|1000|10000}"},
    {"frmNgang3So", "4108", "#9{||,#2};{+|-};#7;{+|-};#7{||,#3}"},
    {"frmNgangChiaTP", "5105", "#6{|,#3};{+|-|x|:};{0,25|8|#4,#2}"},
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
    {"frmQuanheSo", "P3181", "[0-4];{0|1;[2-9]}"},
    {"frmTBcong", "P41111", "{CmbTBC='[2-6]';0;#4;cmdAutoTBC|0;9;#4;#4}"},
    {"frmCalculate", "C5101", "OptMTinhMode={0|1|1;#4.#3;#3;CmbPT=[0-3]|2;optTypePercent=[0-2];#5;{#3|12.5|800}}"},
    {"frmChiaKRG", "4114", "{#9;#7|#6000;{8|25|40|125|1000}}"},
    {"frmChiaRG", "3213", "{#9;#5|#6000;{2|4|5|8|125}}"},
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
     "OptKieuLoiGiai=[0-1];{cboDviMap=[0-2];cboDviThuc=[0-1];TxtTyle=#6;TxtKcBando=#2{|,5}|"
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

QString Expand(QString pattern, RandomSource& random) {
  static const QRegularExpression kInnermost(R"(#(\d)|\[(\d+)-(\d+)\]|\{([^{}]*)\})");
  for (auto match = kInnermost.match(pattern); match.hasMatch(); match = kInnermost.match(pattern)) {
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    const Whole most = match.hasCaptured(1) ? LargestNDigitNumber(random.RandomBetween(1, number(1))) : number(3);
    pattern.replace(match.capturedStart(), match.capturedLength(),
                    match.hasCaptured(4) ? random.RandomItem(match.captured(4).split(u'|'))
                                         : QString::number(random.RandomBetween(number(2), most)));
  }
  return pattern;
}

// The problem code with which an action opens its first window.
QString FirstProblemCode(const QString& action) {
  struct FirstWindow final : ActionHost {
    std::optional<WindowEnd> ShowWindow(const QString&) override {
      code = context.ProblemCode;
      return WindowEnd::Closed;
    }
    void ShowMessage(const QString&) override {}
    RunContext context;
    QString code;
  } host;
  StartAction(host.context, host, action);
  return host.code;
}

using InputSweep = InputFixture;

// The windows that take the teacher's input but that no action opens first, so that a row of the sweep cannot reach
// them: each comes only by turn or by draw beside another window, whose row stands above.
constexpr const char* kReachedOnlyBeside[] = {
    "frmPSNguyen",          // drawn among the fraction windows of N5104 and the reviews
    "frmVeDiemTrongNgoai",  // the second turn of 1230 and G2104, after frmDiemTrongNgoaiDS
};

// Every other window that takes the teacher's input has its row, and these still take it.
TEST_F(InputSweep, HasARowForEveryWindowThatTakesTheTeachersInput) {
  std::set<QString> rowed;
  for (const Row& row : kRows) rowed.insert(row.Window);
  const std::set<QString> beside(std::begin(kReachedOnlyBeside), std::end(kReachedOnlyBeside));
  for (const QString& id : program_.Exercises().Ids()) {
    const bool takes_input = program_.Exercises().Make(id, program_.Room())->Options().Input.has_value();
    if (beside.contains(id)) {
      EXPECT_TRUE(takes_input && !rowed.contains(id)) << id << " is to leave kReachedOnlyBeside";
    } else if (takes_input) {
      EXPECT_TRUE(rowed.contains(id)) << id << " takes the teacher's input and has no row in kRows";
    }
  }
  for (const QString& id : beside) EXPECT_TRUE(program_.Exercises().Ids().contains(id)) << id << " is no window";
}

// What a panel takes is of its item's kind: a sum carries where the item's sums carry, and so on.
TEST_F(InputSweep, WindowsLayOutAndJudgeWhatTheirPanelsAccept) {
  context_.ActionRole = Role::Teacher;
  std::map<QString, KindRules> kinds;
  const auto kind_of = [&](const QString& code) -> const KindRules& {
    if (!kinds.contains(code)) {
      RunContext item = context_;
      item.ProblemCode = code;
      kinds[code] = KindOfItem(item);
    }
    return kinds[code];
  };
  for (const Row& row : kRows) {
    RandomSource random(8);  // a row's values stay the same whatever the rows before it
    robot::PlayOptions options;
    for (int i = 0; i < kInputsPerRow; ++i) options.Inputs.append(Expand(row.Pattern, random));
    context_.PresentationTurn = 0;
    context_.ActionGrade = robot::GradeOf(row.Action);  // as a lesson's item of the action plays it
    context_.Random = RandomSource(8);                  // a row draws the same problems whatever the rows before it
    int played = 0;
    int accepted = 0;
    robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
      const QString& values = options.Inputs[played++];
      if (outcome.Window != row.Window) return;
      EXPECT_FALSE(outcome.IsFaulty()) << row.Window << ' ' << values << ' ' << outcome.Layout.join("; ");
      EXPECT_EQ(outcome.Accepted, outcome.Error.isEmpty()) << row.Window << ' ' << values;
      if (outcome.Accepted == true) {
        EXPECT_TRUE(Keeps(kind_of(outcome.Code), outcome.Data)) << row.Window << ' ' << values;
      }
      accepted += outcome.Accepted == true;
    }).Play(row.Action);
    EXPECT_GE(accepted, 3) << row.Window;
  }
}

// A problem typed by the teacher is shown and judged as typed. Marked: "x" for each entry marked wrong, "." for the
// others; a refused problem gives its refusal instead.
TEST_F(InputSweep, WindowsJudgeTheTeachersProblemAsTyped) {
  constexpr auto kShape4 = "CboKieuBT=2;CboDangCuthe=1;txtSoBT0=18;txtSoBT1=:;txtSoBT2=3;txtSoBT3=x;txtSoBT4=9";
  const struct {
    const char* Action;
    const char* Input;
    const char* Answer;
    bool IsRight;
    const char* Marked;
  } cases[] = {
      {"P51116", "optChuyenPsHs=0;50;4;1", "4;0;1", true, "..."},  // 4/1 is 4 0/1
      // Its problems are fractions in lowest terms.
      {"P51116", "optChuyenPsHs=0;50;6;3", "", false,
       "Phân số của bài này phải là phân số tối giản: 6/3 còn rút gọn được."},
      {"4212", "0;7;:;2", "0;14;0", true, "..."},  // 0/7 : 2 = 0/14 = 0
      {"4212", "0;7;:;2", "1;14;0", false, "x.."},
      {"FMath3102", kShape4, "18;:;3;54", false, ".x.."},  // 18 : 3 x 9, nearest 18 x 3: the sign
      {"FMath3102", kShape4, "162;:;3;54", true, "...."},
      {"FMath3102", kShape4, "3;x;18;54", true, "...."},
      // The day stays chosen when the month and the year are chosen after it: 15/9/2026 is a Tuesday.
      {"T3201", "Cbongay='15';CboThang='Tháng 9';CboNam='2026'", "thứ ba", true, "."},
      {"T2102", "Combo3=0;cmdngay='5';cmdthang=2;cmdnam='2025'", "thứ tư", true, "."},
  };
  context_.ActionRole = Role::Teacher;
  for (const auto& c : cases) {
    context_.Random = RandomSource(1);  // the panel of a product asks in the order drawn
    robot::PlayOptions options;
    options.Inputs = {c.Input};
    if (*c.Answer) options.Answers = {c.Answer};
    int played = 0;
    robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
      ++played;
      QString marked = outcome.Error;
      for (const ShownEntry& entry : outcome.Shown) marked += entry.IsMarkedWrong ? u'x' : u'.';
      EXPECT_EQ(marked, c.Marked) << c.Action << ' ' << c.Input << ' ' << c.Answer;
      EXPECT_EQ(outcome.Answered.value_or(false), c.IsRight) << c.Action << ' ' << c.Answer;
    }).Play(c.Action);
    EXPECT_EQ(played, 1) << c.Action;
  }
}

// A number of 18 or 20 digits, typed or pasted into any box of a panel, is refused or taken, and overflows neither in
// the check nor in the window that lays out what was taken.
TEST_F(InputSweep, LongNumbersTypedOrPastedIntoAnyBoxAreJudgedWithoutOverflow) {
  const auto type = [](input::Box& box, const QString& digits, bool pasted) {
    box.setFocus();
    box.selectAll();
    QApplication::clipboard()->setText(digits);
    for (const QChar key : pasted ? QString(u'\x16') : digits) {
      QKeyEvent press(QEvent::KeyPress, pasted ? Qt::Key_V : Qt::Key_unknown,
                      pasted ? Qt::ControlModifier : Qt::NoModifier, pasted ? QString() : QString(key));
      QApplication::sendEvent(&box, &press);
    }
  };
  context_.ActionRole = Role::Teacher;
  for (const Row& row : kRows) {
    RandomSource random(10);  // a row's values stay the same whatever the rows before it
    Visit(row.Window, FirstProblemCode(row.Action), [&](ExerciseWindow& window, robot::Pupil&) {
      for (const bool pasted : {false, true}) {
        const QString digits = pasted ? "99999999999999999999" : "123456789012345678";
        for (std::size_t target = 0, boxes = 1; target < boxes; ++target) {
          robot::VisitInput(window, [&](InputDialog& dialog) {
            robot::FillInput(dialog, Expand(row.Pattern, random).split(u';'));
            const auto usable = input::UsableWidgets<input::Box>(dialog);
            boxes = usable.size();
            if (target >= boxes) return;
            type(*usable[target], digits, pasted);
            EXPECT_TRUE(robot::PressOk(dialog) || !dialog.Message().isEmpty()) << row.Window << ' ' << target;
          });
        }
      }
    });
  }
}

// A box left empty, alone or with all the others, is refused, if at all, with a message that says what is missing:
// never one built around the empty text, which lost its subject (" không phải là số nguyên").
TEST_F(InputSweep, AnEmptyBoxIsToldWhatToType) {
  constexpr int kFillsPerRow = 6;
  context_.ActionRole = Role::Teacher;
  QSet<QString> told;
  for (const Row& row : kRows) {
    RandomSource random(11);  // a row's values stay the same whatever the rows before it
    Visit(row.Window, FirstProblemCode(row.Action), [&](ExerciseWindow& window, robot::Pupil&) {
      for (int fill = 0; fill < kFillsPerRow; ++fill) {
        const QStringList values = Expand(row.Pattern, random).split(u';');
        // Each box in turn, and then all of them.
        for (std::size_t target = 0, boxes = 1; target <= boxes; ++target) {
          robot::VisitInput(window, [&](InputDialog& dialog) {
            robot::FillInput(dialog, values);
            const auto usable = input::UsableWidgets<input::Box>(dialog);
            boxes = usable.size();
            if (boxes == 0) return;
            for (std::size_t i = 0; i < boxes; ++i) {
              if (i == target || target == boxes) usable[i]->clear();
            }
            if (robot::PressOk(dialog)) return;
            EXPECT_TRUE(NamesWhatToType(dialog.Message()))
                << row.Window << ' ' << values.join(u';') << " box " << target << ": \"" << dialog.Message() << '"';
            told.insert(dialog.Message());
          });
        }
      }
    });
  }
  EXPECT_FALSE(told.isEmpty());
}

// What a panel drew or was given before it was cancelled touches neither the problem on screen nor its verdict.
TEST_F(InputSweep, AfterCancelTheShownProblemStillScores) {
  context_.ActionRole = Role::Teacher;
  for (const Row& row : kRows) {
    RandomSource random(9);  // a row's values stay the same whatever the rows before it
    Visit(row.Window, FirstProblemCode(row.Action), [&](ExerciseWindow& window, robot::Pupil& pupil) {
      const QStringList shown = Texts(window);
      const auto slots = [&] {
        const Problem& p = context_.CurrentProblem;
        return std::tuple(p.Operand1, p.Operand2, p.QuestionType, p.ProblemMode, p.NumberList, p.TripleRows);
      };
      const auto before = slots();
      robot::VisitInput(window, [&](InputDialog& dialog) {
        robot::FillInput(dialog, Expand(row.Pattern, random).split(u';'));
        // The last box is spoiled, so that the check has written what came before when it refuses.
        if (const auto boxes = input::UsableWidgets<input::Box>(dialog); !boxes.empty()) {
          boxes.back()->setText("?");
          EXPECT_FALSE(robot::PressOk(dialog)) << row.Window;
        }
      });
      EXPECT_EQ(Texts(window), shown) << row.Window;
      EXPECT_TRUE(slots() == before) << row.Window;

      if (!window.CurrentAnswer()) return;  // a calculator's key guide asks nothing
      const int checks = context_.CheckCount;
      window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
      if (context_.CheckCount == checks) pupil.Click(Command::Check);
      EXPECT_GT(context_.CheckCount, checks) << row.Window;
      EXPECT_TRUE(context_.LastCheckResult) << row.Window;
    });
  }
}

}  // namespace
}  // namespace quorvia
