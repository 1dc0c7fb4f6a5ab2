/*
 * Turns a time of day into Vietnamese answer rows and a solution line, and can wrap them in a
 * question about an everyday activity. ChooseClockQuestionKind picks a wording that suits the
 * level and the time; MakeClockAnswerRows then builds the rows for that kind, and
 * MakeActivityQuestion calls it for an activity such as DrawActivity returns. The row maker does
 * not check that kind and time fit together, so both must come from the same choice. Kinds serve
 * as ends of random ranges and are compared by size, so their numeric order matters.
 */
#include "exercises/time/clock_question.h"

#include <span>

namespace quorvia {
namespace {

QString Number(Whole value) { return QString::number(value); }

ClockNumber Given(Whole value) { return {value}; }
// The second value marks a number that the pupil has to fill in.
ClockNumber Asked(Whole value) { return {value, true}; }

// How a row reads in the solution line: "7 giờ 30 phút sáng".
QString Spoken(const ClockRow& row) {
  // The part of the day is already inside the word after the last number, and the row's lead is
  // left out, so callers put their own words in front.
  QString text = Number(row.Hour.Value) + " " + row.AfterHour;
  if (row.Minute) text += " " + Number(row.Minute->Value) + " " + row.AfterMinute;
  return text;
}

// A row with its minutes when there are any: "[h] giờ [m] phút", or "[h] giờ" alone. The part of the day follows the
// last word.
ClockRow TimeRow(ClockNumber hour, Whole minute, bool asks_minute, const QString& day_part = {}) {
  // On the hour there is no minute entry at all, whatever `asks_minute` says. The part of the day
  // brings its own leading space: "giờ" and " sáng" join to "giờ sáng".
  if (minute == 0) return {.Hour = hour, .AfterHour = "giờ" + day_part};
  return {.Hour = hour,
          .AfterHour = "giờ",
          .Minute = asks_minute ? Asked(minute) : Given(minute),
          .AfterMinute = "phút" + day_part};
}

// Unlike TimeRow this keeps the minutes even when they are 0.
ClockRow BothNumbers(ClockNumber hour, const QString& after_hour, ClockNumber minute, const QString& after_minute) {
  return {.Hour = hour, .AfterHour = after_hour, .Minute = minute, .AfterMinute = after_minute};
}

// ActivitiesAt picks entries by position, so inserting or moving one shifts what each hour may
// show; its ranges must be changed along with the list. Sentences stop just before the time, which
// the question or the solution line adds.
const Activity kEarlyMorning[] = {
    {"Bạn Lan đánh răng,rửa mặt lúc", "danhrang1.gif"},
    {"Bạn An đánh răng rửa mặt lúc", "danhrang2.gif"},
    {"Bạn Lan thức dậy lúc", "thucday.gif"},
    {"Bạn Minh đang tập thể dục", "theduc.gif"},
    {"Bạn Minh đang ăn bánh lúc", "anbanh.gif"},
    {"Bạn Lan đang ăn sáng lúc", "ansang.gif"},
    {"Bạn An đang ăn mì lúc", "anmi.gif"},
};

const Activity kMorning[] = {
    {"Bạn Lan đến trường lúc", "dihoc.gif"},
    {"Bạn Lan cho mèo ăn lúc", "meoan.gif"},
    {"Bạn Nga đang cho gà ăn lúc", "chogaan.gif"},
    {"An đang xem truyền hình lúc", "xemtv.gif"},
    {"An đang học bài ở lớp lúc", "lophoc.gif"},
    {"Bạn An đọc truyện lúc", "doctruyen.gif"},
    {"Bạn Tú đang đọc sách lúc", "docsach.gif"},
    {"Nga học bài vào lúc", "hocbai2.gif"},
    {"Mẹ đang dạy Lan học bài lúc", "hocbai.gif"},
    {"An đang vẽ tranh lúc", "vetranh.gif"},
    {"Lan đang vẽ tranh lúc", "tapve.gif"},
    {"Minh đang chơi xếp hình lúc", "xephinh.gif"},
    {"Nga đang xem tranh lúc", "xemtranh.gif"},
    {"Minh xem thú lúc", "xemthu.gif"},
    {"An và mẹ đến chơi vườn thú lúc", "vuonthu.gif"},
    {"Nga đang chơi nhảy dây cùng các bạn lúc", "nhayday1.gif"},
    {"Hai bạn đang chơi nhảy dây lúc", "nhayday2.gif"},
    {"Lan đi học về lúc", "dihocve.gif"},
};

// Entries 6 to 16 are those of the morning.
const Activity kAfternoon[] = {
    {"An đang học bài ở lớp lúc", "lophoc.gif"},
    {"Minh và Nga đang chơi đá bóng lúc", "dabong2.gif"},
    {"Tú đang chơi đá bóng lúc", "dabong3.gif"},
    {"An đang chơi bóng chuyền lúc", "choibong.gif"},
    {"Nga đang chơi cùng các bạn lúc", "choi.gif"},
    kMorning[5],
    kMorning[6],
    kMorning[7],
    kMorning[8],
    kMorning[9],
    kMorning[10],
    kMorning[11],
    kMorning[12],
    kMorning[13],
    kMorning[14],
    kMorning[15],
    {"Nga và Huế đang chơi nhảy dây lúc", "nhayday2.gif"},
    {"An chơi thả diều lúc", "thadieu.gif"},
    {"Bạn Lan cho gà ăn lúc", "chogaan.gif"},
    {"Bạn Nga đang cho mèo ăn lúc", "meoan.gif"},
    {"Lan đi học về lúc", "dihocve.gif"},
};

const Activity kEvening[] = {
    {"Gia đình Lan ăn tối lúc", "antoi2.gif"}, {"An đang xem truyền hình lúc", "xemtv.gif"},
    {"An đang đọc sách lúc", "docsach.gif"},   {"Minh đang đọc truyện lúc", "doctruyen.gif"},
    {"Nga đang học bài lúc", "hocbai2.gif"},   {"Mẹ dạy lan học bài vào lúc", "hocbai.gif"},
    {"Lan đang tập vẽ lúc", "tapve.gif"},      {"Bà đọc truyện cho Minh ngủ lúc", "dingu1.gif"},
    {"Nga đi ngủ lúc", "dingu2.gif"},          {"Lan đi ngủ lúc", "dingu3.gif"},
    {"Mẹ đang ru An ngủ lúc", "dingu4.gif"},
};

// Entries `first` to `last` of a list, counted from 1.
struct ActivityRange {
  // A view of one of the lists above, not a copy.
  std::span<const Activity> List;
  Whole First;
  Whole Last;
};

ActivityRange ActivitiesAt(Whole hour, Whole minute) {
  // The first half of the hour from six has entries of its own; 6:31 falls through to the next
  // line and shares the entries of seven o'clock.
  if (hour == 6 && minute <= 30) return {kEarlyMorning, 1, 4};
  if (hour == 6 || hour == 7) return {kEarlyMorning, 5, 7};
  if (hour >= 8 && hour <= 10) return {kMorning, 4, 17};
  if (hour == 11) return {kMorning, 18, 18};
  if (hour == 14 || hour == 15) return {kAfternoon, 1, 20};
  if (hour == 16 || hour == 17) return {kAfternoon, 18, 21};
  if (hour >= 18 && hour <= 20) return {kEvening, 1, 7};
  // Every hour not matched above ends here, which takes in 12 and 13 as well as 21 and later and
  // the hours before 6.
  return {kEvening, 8, 11};
}

}  // namespace

// Expects the hour counted through the whole day, before any change to twelve hours: 19 gives "
// tối", while 7 gives " sáng". The hours 0 and 22 to 24 reach the last line.
QString DayPartWord(Whole hour) {
  if (hour >= 1 && hour <= 10) return " sáng";
  if (hour == 11 || hour == 12) return " trưa";
  if (hour >= 13 && hour <= 18) return " chiều";
  if (hour >= 19 && hour <= 21) return " tối";
  return " đêm";
}

// The bounds match those of DayPartWord, except that its morning is split in two here: 1 to 5 and
// 6 to 10 have different frames. Move a bound in one and the picture may disagree with the word.
int DaySceneFrame(Whole hour) {
  if (hour >= 1 && hour <= 5) return 0;
  if (hour >= 6 && hour <= 10) return 1;
  if (hour == 11 || hour == 12) return 2;
  if (hour >= 13 && hour <= 18) return 3;
  if (hour >= 19 && hour <= 21) return 4;
  return 5;
}

Whole ChooseClockQuestionKind(RandomSource& random, Whole level, Whole hour, Whole minute) {
  const auto plain_or_whole_day = [&]() -> Whole {
    if (hour <= 12) return random.RandomBetween(kByTheWholeDay, kWithThePartOfTheDay);
    // Hour 24 is kept to the single row with the part of the day, "12 giờ đêm"; other hours after
    // noon may also be converted between the two counts.
    return hour == 24 ? kWithThePartOfTheDay : random.RandomBetween(kWithThePartOfTheDay, kPartOfDayAsWholeDay);
  };
  if (level <= 1) return hour > 12 ? kByTheWholeDay : random.RandomBetween(kByTheWholeDay, kWithThePartOfTheDay);
  if (level == 2) return plain_or_whole_day();
  // Tested after the levels up to 2 have returned, so they never get this kind, and before the
  // level 3 rule, which would otherwise swallow it.
  if (minute == 30) return kHalfPast;
  if (level == 3 || minute < 30) return plain_or_whole_day();
  // From here the minutes are past 30, so 60 less the minutes lies between 1 and 29. Hours 12 and
  // 24 must leave first, since the kinds below name the next hour as hour + 1, which would read 13
  // or 25.
  if (hour == 12 || hour == 24) return kAsMinutesToOne;
  if (hour < 12) {
    return random.RandomBetween(1, 2) == 1 ? random.RandomBetween(kByTheWholeDay, kWithThePartOfTheDay)
                                           : random.RandomBetween(kAsMinutesToTheHour, kFromMinutesToTheHour);
  }
  return random.RandomBetween(kWithThePartOfTheDay, kFromMinutesToTheHour);
}

ClockAnswerRows MakeClockAnswerRows(Whole hour, Whole minute, Whole kind, const QString& lead,
                                    const QString& solution_lead) {
  // Noon stays 12 and midnight, 24, becomes 12 too; 15 becomes 3.
  const Whole h12 = hour > 12 ? hour - 12 : hour;
  // Midnight is hour 24 on the dot, and 0 once a minute has passed.
  const Whole whole_day = hour == 24 && minute > 0 ? 0 : hour;
  const QString day_part = DayPartWord(hour);
  std::vector<ClockRow> rows;
  switch (kind) {
    case kWithThePartOfTheDay:
      rows = {TimeRow(Asked(h12), minute, true, day_part)};
      break;
    case kWholeDayAsPartOfDay:
      // At 15:20 this reads "15 giờ 20 phút" hay "3 giờ 20 phút chiều". The first hour is given;
      // the minutes are asked in both rows.
      rows = {TimeRow(Given(whole_day), minute, true), TimeRow(Asked(h12), minute, true, day_part)};
      break;
    case kPartOfDayAsWholeDay:
      rows = {TimeRow(Given(h12), minute, true, day_part), TimeRow(Asked(whole_day), minute, true)};
      break;
    case kAsMinutesToTheHour:
      // At 9:40 the given row is "9 giờ 40 phút" and the asked one "10 giờ kém 20 phút". The next
      // case swaps the roles.
      rows = {BothNumbers(Given(hour), "giờ", Given(minute), "phút"),
              BothNumbers(Asked(hour + 1), "giờ kém", Asked(60 - minute), "phút")};
      break;
    case kFromMinutesToTheHour:
      rows = {BothNumbers(Given(hour + 1), "giờ kém", Given(60 - minute), "phút"),
              BothNumbers(Asked(hour), "giờ", Asked(minute), "phút")};
      break;
    case kAsMinutesToOne: {
      const bool noon = hour == 12;
      // The part of the day belongs to one o'clock, not to the hour being left, so `day_part` is
      // not used. 12:40 becomes "1 giờ kém 20 phút chiều", and 24:40, given as hour 0, becomes "1
      // giờ kém 20 phút sáng".
      rows = {BothNumbers(Given(noon ? 12 : 0), "giờ", Asked(minute), "phút"),
              BothNumbers(Asked(1), "giờ kém", Asked(60 - minute), noon ? "phút chiều" : "phút sáng")};
      break;
    }
    case kHalfPast:
      // This row has no minute entry, as "rưỡi" already says the half. The 30 asked below is
      // fixed, so the kind only suits a time at half past.
      rows = {{.Hour = Given(whole_day), .AfterHour = "giờ rưỡi"},
              BothNumbers(Asked(whole_day), "giờ", Asked(30), "phút")};
      break;
    default:
      // Serves kByTheWholeDay and any unlisted kind, so there is at least one row and `rows[0]`
      // below is valid.
      rows = {TimeRow(Asked(hour), minute, true)};
      break;
  }
  rows[0].Lead = lead;
  if (rows.size() > 1) rows[1].Lead = "hay";

  QString solution = solution_lead + " " + Spoken(rows[0]);
  // Spoken leaves out the leads, so "hay" is added again here. With an activity the line can read
  // "Nga học bài vào lúc 9 giờ 40 phút hay 10 giờ kém 20 phút".
  if (rows.size() > 1) solution += " hay " + Spoken(rows[1]);
  return {rows, solution};
}

Activity DrawActivity(RandomSource& random, Whole hour, Whole minute) {
  const ActivityRange range = ActivitiesAt(hour, minute);
  // Ranges count from 1, hence the - 1. The entry is copied, so the folder is put before the
  // copy's file name and the shared list keeps the bare one.
  Activity activity = range.List[random.RandomBetween(range.First, range.Last) - 1];
  activity.Picture = "Khac/ToandoTG/" + activity.Picture;
  return activity;
}

ActivityQuestion MakeActivityQuestion(const Activity& activity, Whole hour, Whole minute, Whole kind) {
  ActivityQuestion question{.Answer = MakeClockAnswerRows(hour, minute, kind, "Vào lúc", activity.Sentence)};
  // The kinds between these two write the part of the day in a row of their own, so the question
  // leaves it out.
  const bool names_part_of_day = kind == kByTheWholeDay || kind >= kAsMinutesToTheHour;
  question.Question = activity.Sentence + " mấy giờ" + (names_part_of_day ? DayPartWord(hour) : QString()) + "?";
  // A question that asks "mấy giờ tối?" may be answered by the evening's own count.
  if (kind == kByTheWholeDay && hour > 12) question.Answer.Rows[0].Hour.AlsoRight = hour - 12;
  return question;
}

}  // namespace quorvia
