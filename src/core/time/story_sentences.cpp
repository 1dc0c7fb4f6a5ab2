/*
 * Turns story and question records into Vietnamese sentences; the stories' templates are picked by
 * set and story number. The story functions check those numbers before they index a table. Start
 * and end times both pass through TellTime, so that one sentence tells them in the same manner.
 * The records come with start, span and end already worked out, and no sentence checks that they
 * agree. Events are looked up by their year alone.
 */
#include "core/time/story_sentences.h"

#include "core/numbers/roman_numerals.h"
#include "core/time/historical_events.h"

namespace quorvia {
namespace {

constexpr Whole kMinutesInHour = 60;
constexpr Whole kQuarterHour = 15;
constexpr Whole kNoon = 12;

// "7 giờ 45 phút" or "8 giờ kém 15 phút"; a whole hour is "10 giờ", as it is said.
QString TimeWords(DayTime time, bool minutes_to) {
  const ToldTime told = TellTime(time, minutes_to);
  // Only a plain time can have 0 minutes here: a time told as minutes to the hour has from 1 to
  // 15.
  if (told.Minute == 0) return QString("%1 giờ").arg(told.Hour);
  return QString(told.MinutesTo ? "%1 giờ kém %2 phút" : "%1 giờ %2 phút").arg(told.Hour).arg(told.Minute);
}

QString Duration(DayTime duration) {
  // Tested before the minutes, so that a span of nothing reads "0 phút" rather than "0 giờ".
  if (duration.Big == 0) return QString("%1 phút").arg(duration.Small);
  if (duration.Small == 0) return QString("%1 giờ").arg(duration.Big);
  return QString("%1 giờ %2 phút").arg(duration.Big).arg(duration.Small);
}

struct DayWording {
  const char* End;        // %1 the start, %2 the duration, each with its units
  const char* TimeTaken;  // %1 the start, %2 the end
};

// The questions of this set ask for the time taken in minutes ("bao nhiêu phút"), so its stories
// should last minutes alone; those of kHourStories leave the unit open.
constexpr DayWording kMinuteStories[]{
    {"Lan bắt đầu đi học lúc %1. Thời gian đi đến trường là %2. Hỏi Lan đến trường lúc mấy giờ?",
     "Lan bắt đầu đi học lúc %1 và đến trường lúc %2. Hỏi thời gian Lan đi đến trường là bao nhiêu phút?"},
    {"Phim hoạt hình bắt đầu chiếu lúc %1 và kéo dài %2. Hỏi khi nào kết thúc chiếu phim hoạt hình?",
     "Phim hoạt hình bắt đầu chiếu lúc %1 và kết thúc vào lúc %2. Hỏi phim hoạt hình kéo dài bao nhiêu "
     "phút?"},
    {"Mẹ Tâm đi chợ mua rau lúc %1. Mẹ đi chợ đúng %2. Hỏi khi nào mẹ trở về nhà?",
     "Mẹ đi chợ mua rau lúc %1 và trở về nhà lúc %2. Hỏi mẹ đi chợ trong bao nhiêu phút?"},
};

constexpr DayWording kHourStories[]{
    {"Lan bắt đầu học bài lúc %1 và học trong %2. Hỏi Lan kết thúc học vào lúc nào?",
     "Lan bắt đầu học bài lúc %1 và kết thúc học lúc %2. Hỏi Lan đã học bài trong bao nhiêu thời gian?"},
    {"Buổi biểu diễn văn nghệ trường em bắt đầu lúc %1 và kéo dài trong %2. Hỏi buổi biểu diễn văn nghệ "
     "kết thúc vào lúc nào?",
     "Buổi biểu diễn văn nghệ trường em bắt đầu lúc %1 và kết thúc vào lúc %2. Hỏi buổi biểu diễn văn "
     "nghệ diễn ra trong bao nhiêu thời gian?"},
    {"Mẹ Tâm đi làm vào lúc %1. Mẹ đi làm trong khoảng thời gian là %2. Hỏi mẹ trở về nhà lúc mấy giờ?",
     "Mẹ Tâm đi làm vào lúc %1 và trở về nhà lúc %2. Hỏi mẹ đã đi làm trong bao nhiêu thời gian?"},
};

// Rows are the sets and columns the stories, in the order of kMinuteStories and kHourStories;
// reordering a story there means moving its picture here.
constexpr const char* kDayPictures[][3]{{"dihoc", "xemtv", "medicho"}, {"hocbai", "bieudien", "dilam"}};

struct DateWording {
  const char* End;   // %1 the start, %2 the days
  const char* Days;  // %1 the start, %2 the end
};

// The end is the day that the days told after the start reach, as the answer counts it: the day of return, which
// follows the last day away. Asked for the days, a story asks after how many days the return comes, which is what the
// answer counts.
constexpr DateWording kDateStories[]{
    {"Bố của Lan đi công tác từ %1. %2 ngày sau, bố trở về nhà. Hỏi bố Lan về nhà ngày nào?",
     "Bố của Lan đi công tác từ %1 và về nhà %2. Hỏi sau bao nhiêu ngày thì bố Lan về nhà?"},
    {"Đoàn văn công tỉnh em lên đường đi biểu diễn %1. Đoàn biểu diễn %2 ngày rồi trở về vào ngày hôm sau. Hỏi đoàn "
     "trở về ngày nào?",
     "Đoàn văn công tỉnh em lên đường đi biểu diễn %1 và trở về %2. Hỏi sau bao nhiêu ngày thì đoàn trở về?"},
    {"Tàu vũ trụ con thoi được phóng lên quỹ đạo Trái Đất %1. %2 ngày sau, tàu quay trở về Trái Đất. Hỏi tàu quay "
     "trở về Trái Đất ngày nào?",
     "Tàu vũ trụ con thoi được phóng lên quỹ đạo Trái Đất %1 và quay trở về %2. Hỏi sau bao nhiêu ngày thì tàu quay "
     "trở về Trái Đất?"},
};

QString DateWords(QDate date) {
  return QString("ngày %1 tháng %2 năm %3").arg(date.day()).arg(date.month()).arg(date.year());
}

// Each story table has three entries, and callers index with the number less one; a fourth story
// needs this bound raised and an entry in each table.
bool IsStory(Whole story) { return story >= 1 && story <= 3; }

}  // namespace

ToldTime TellTime(DayTime time, bool minutes_to) {
  // 7:45 becomes hour 8 and 60 - 45 = 15 minutes to it, while 7:44 stays as it is. The last hour
  // told this way is 11, so 11:50 is "12 giờ kém 10 phút" and 12:50 stays "12 giờ 50 phút".
  if (minutes_to && time.Big < kNoon && time.Small >= kMinutesInHour - kQuarterHour) {
    return {time.Big + 1, kMinutesInHour - time.Small, true};
  }
  return {time.Big, time.Small, false};
}

QString DayStorySentence(const DayStory& story) {
  if (!IsStory(story.Story) || (story.Set != 1 && story.Set != 2)) return {};
  const DayWording& wording = (story.Set == 1 ? kMinuteStories : kHourStories)[story.Story - 1];
  const QString start = TimeWords(story.Start, story.MinutesTo);
  // Both texts go in with a single call, so that a marker is never looked for inside a text just
  // put in.
  if (!story.AsksEnd) return QString(wording.TimeTaken).arg(start, TimeWords(story.End, story.MinutesTo));
  // For the first set the hours of the duration are dropped, and only its minutes reach the
  // sentence.
  const DayTime duration = story.Set == 1 ? DayTime{0, story.Duration.Small} : story.Duration;
  return QString(wording.End).arg(start, Duration(duration));
}

QString DayStoryPicture(Whole set, Whole story, bool other_picture) {
  if (!IsStory(story) || (set != 1 && set != 2)) return {};
  QString name = kDayPictures[set - 1][story - 1];
  // Only the shopping story has a second picture, "medicho3"; for other stories the flag changes
  // nothing.
  if (set == 1 && story == 3 && other_picture) name += "3";
  return "Khac/ToandoTG/" + name + ".gif";
}

QString DateStorySentence(const DateStory& story) {
  if (!IsStory(story.Story)) return {};
  const DateWording& wording = kDateStories[story.Story - 1];
  // The date goes in first and takes %1; it is made of words and numbers without markers, so the
  // next call finds the %2 of the days.
  if (story.AsksEnd) return QString(wording.End).arg(DateWords(story.Start)).arg(story.Days);
  return QString(wording.Days).arg(DateWords(story.Start), DateWords(story.End));
}

QString EventOfYear(Whole year) {
  // The order of the kinds matters only if a year stands in both lists: the history event would
  // then win.
  for (const EventKind kind : {EventKind::History, EventKind::Invention}) {
    for (const DatedEvent& event : HistoricalEvents(kind)) {
      if (event.Year == year) return event.Text;
    }
  }
  return {};
}

QString YearQuestionSentence(const YearQuestion& question) {
  using namespace year_question;
  // Keeps the whole sentence empty when the year has no event, instead of returning a question
  // with no event before it. The ending brings its own full stop, as event texts have none.
  const auto about_event = [&](const QString& ending) {
    const QString event = EventOfYear(question.Year);
    return event.isEmpty() ? QString() : event + ending;
  };
  switch (question.Kind) {
    case kCentury:
      return QString("Năm %1 thuộc thế kỉ nào?").arg(question.Year);
    case kNthYear:
      // The books write a century in Roman numerals: "thế kỉ XIX".
      return QString("Năm thứ %1 của thế kỉ %2 là năm nào?")
          .arg(question.Position)
          .arg(ToRomanNumeral(question.Century));
    case kLeapYear:
      return QString("Năm %1 có phải là năm nhuận không?").arg(question.Year);
    case kEventCentury:
      return about_event(". Năm đó thuộc thế kỉ nào?");
    case kYearsAgo:
      // The present year is not told: the sentence says only "đến nay", and SecondYear is left
      // out.
      return about_event(". Tính đến nay đã được bao nhiêu năm?");
    case kYearsBetween: {
      // The later event comes first; of two in the same year, the second.
      const bool first_is_later = question.Year > question.SecondYear;
      // The years may be given in either order: 1945 with 1954 and 1954 with 1945 both tell of
      // Điện Biên Phủ first.
      const QString later = EventOfYear(first_is_later ? question.Year : question.SecondYear);
      const QString earlier = EventOfYear(first_is_later ? question.SecondYear : question.Year);
      if (later.isEmpty() || earlier.isEmpty()) return {};
      return later + ". " + earlier + ". Hai sự kiện đó cách nhau bao nhiêu năm?";
    }
    default:
      return {};
  }
}

}  // namespace quorvia
