/*
 * Builds the sentence of a word problem on time from two tables of templates, one for each pair of
 * units. TimeStorySentence turns the problem's operation code into a table row, lets TimeTemplate
 * pick the story, then puts the numbers in place of the placeholders. Both tables share one shape
 * and one meaning for each placeholder, so a change to the order of operations or to a placeholder
 * touches both tables and both functions.
 */
#include "exercises/time/time_templates.h"

#include <array>

namespace quorvia {
namespace {

// By operation (addition, subtraction, multiplication, division), then story.
using Stories = std::array<std::array<const char*, 3>, 4>;

// In the subtraction row <X1> <Y1> is the amount subtracted from, even where the sentence names
// <X2> <Y2> first: the family leaves at <X2> and arrives at <X1>. Adjacent literals join into one
// story, so each piece needs its own space at the join, and a missing comma would merge two
// stories and leave the last entry null.
constexpr Stories kHoursAndMinutes{{
    {"Gia đình em đi về quê ngoại bằng ô tô. Xuất phát lúc <X1> giờ <Y1> phút. Thời gian đi là <X2> giờ <Y2> phút. "
     "Hỏi khi nào gia đình em về đến quê?",
     "Một xưởng mộc cần sản xuất một cái bàn và một cái tủ. Thời gian để hoàn thành cái bàn là <X1> giờ <Y1> phút. "
     "Thời gian sản xuất cái tủ là <X2> giờ <Y2> phút. Hỏi tổng thời gian làm bàn và tủ là bao lâu?",
     "Từ Hà Nội đi tàu hỏa vào Huế hết <X1> giờ <Y1> phút. Từ Huế vào Thành phố Hồ Chí Minh hết <X2> giờ <Y2> phút. "
     "Hỏi từ Hà Nội vào Thành phố Hồ Chí Minh hết bao nhiêu thời gian?"},
    {"Gia đình em đi về quê ngoại bằng ô tô. Xuất phát lúc <X2> giờ <Y2> phút. Về đến quê lúc <X1> giờ <Y1> phút. "
     "Hỏi thời gian đi về quê là bao nhiêu?",
     // The cabinet takes the longer time, since the question asks how much longer it takes.
     "Một xưởng mộc cần <X1> giờ <Y1> phút để hoàn thành một cái tủ và <X2> giờ <Y2> phút để sản xuất xong một cái "
     "bàn. Hỏi thời gian làm xong một cái tủ nhiều hơn thời gian làm một cái bàn là bao lâu?",
     "Từ nhà em về quê nếu đi ô tô mất <X2> giờ <Y2> phút. Nếu đi xe đạp hết <X1> giờ <Y1> phút. Hỏi thời gian đi ô "
     "tô nhanh hơn xe đạp là bao lâu?"},
    {"Nhà máy sản xuất một chiếc xe đạp trung bình trong <X1> giờ <Y1> phút. Hỏi nhà máy sản xuất <P> xe đạp trong "
     "thời gian bao lâu?",
     "Tàu vũ trụ con thoi bay một vòng quanh Trái Đất trong thời gian <X1> giờ <Y1> phút. Hỏi nếu tàu bay <P> vòng "
     "quanh Trái Đất hết bao nhiêu thời gian?",
     "Nếu đi máy bay từ Hà Nội vào Thành phố Hồ Chí Minh hết <X1> giờ <Y1> phút. Đi bằng tàu hỏa sẽ chậm hơn máy bay "
     "<P> lần. Hỏi đi bằng tàu hỏa từ Hà Nội vào Thành phố Hồ Chí Minh sẽ mất bao nhiêu thời gian?"},
    {"Nhà máy sản xuất <P> xe đạp trong thời gian <X1> giờ <Y1> phút. Hỏi trung bình nhà máy làm ra một xe đạp "
     "trong bao nhiêu thời gian?",
     "Tàu vũ trụ con thoi bay <P> vòng quanh Trái Đất trong thời gian <X1> giờ <Y1> phút. Hỏi trung bình tàu con "
     "thoi bay một vòng quanh Trái Đất trong bao nhiêu thời gian?",
     "Đi tàu hỏa từ Hà Nội vào Thành phố Hồ Chí Minh hết <X1> giờ <Y1> phút. Nếu đi bằng máy bay sẽ nhanh hơn tàu "
     "hỏa <P> lần. Hỏi thời gian đi bằng máy bay từ Hà Nội vào Thành phố Hồ Chí Minh là bao nhiêu?"},
}};

// The rows and stories are numbered as in the table above, and the larger amount is again <X1>
// <Y1> in a subtraction. A placeholder may stand twice in a sentence, as <P> does in Nam's laps,
// since every occurrence is replaced.
constexpr Stories kMinutesAndSeconds{{
    {"Chương trình những bông hoa nhỏ của đài truyền hình kéo dài trong <X1> phút <Y1> giây. Chương trình ca nhạc "
     "được trình diễn trong <X2> phút <Y2> giây. Hỏi cả hai chương trình trên chiếu trên ti vi trong bao nhiêu thời "
     "gian?",
     "Một vận động viên đua xe đạp cần vượt qua hai chặng đường. Chặng đường thứ nhất, vận động viên đi hết <X1> "
     "phút <Y1> giây. Chặng đường thứ hai, vận động viên đi hết <X2> phút <Y2> giây. Hỏi cả hai chặng đường vận động "
     "viên đi hết bao nhiêu thời gian?",
     "Trong một cuộc thi học sinh giỏi Toán, Bình cần làm 2 bài. Bài thứ nhất Bình làm ra trong <X1> phút <Y1> giây. "
     "Bài thứ hai Bình nghĩ ra trong <X2> phút <Y2> giây. Hỏi Bình làm cả hai bài toán trong bao nhiêu thời gian?"},
    {"Thời gian của chương trình những bông hoa nhỏ trên VTV là <X2> phút <Y2> giây. Chương trình ca nhạc được phát "
     "sóng trong <X1> phút <Y1> giây. Hỏi chương trình ca nhạc phát nhiều hơn chương trình những bông hoa nhỏ bao "
     "nhiêu thời gian?",
     "Hai vận động viên cùng đua xe trên một chặng đường. Người thứ nhất đi hết thời gian là <X1> phút <Y1> giây. "
     "Người thứ hai đi hết <X2> phút <Y2> giây. Hỏi người thứ hai đi nhanh hơn người thứ nhất bao nhiêu thời gian?",
     "Trong một cuộc thi học sinh giỏi, Bình và An cùng phải giải một bài toán khó. Bình tìm ra đáp số bài toán trong "
     "<X1> phút <Y1> giây. An làm xong bài toán hết <X2> phút <Y2> giây. Hỏi Bình làm chậm hơn An bao nhiêu thời "
     "gian?"},
    {"Trong buổi lao động trồng cây, lớp của Bình cần phải trồng và chăm sóc <P> cây. Với mỗi cây thời gian để hoàn "
     "thành công việc là <X1> phút <Y1> giây. Hỏi tổng thời gian lớp Bình phải lao động là bao nhiêu?",
     "Trong giờ thể dục, Nam chạy <P> vòng quanh sân trường. Trung bình Nam chạy một vòng hết <X1> phút <Y1> giây. "
     "Hỏi Nam chạy <P> vòng hết bao nhiêu thời gian?",
     "Cô giáo giao <P> bài tập về nhà yêu cầu cả lớp làm. Về nhà Bình giở sách ra học bài ngay. Trung bình Bình làm "
     "một bài hết <X1> phút <Y1> giây. Hỏi để làm xong tất cả các bài cô giáo yêu cầu thì Bình cần bao nhiêu thời "
     "gian?"},
    {"Trong buổi lao động trồng cây, lớp của Bình cần phải trồng và chăm sóc <P> cây. Tổng thời gian lao động của lớp "
     "là <X1> phút <Y1> giây. Hỏi trung bình lớp của Bình chăm sóc một cây hết bao nhiêu thời gian?",
     "Trong giờ thể dục, Nam chạy <P> vòng quanh sân trường hết <X1> phút <Y1> giây. Hỏi trung bình Nam chạy một "
     "vòng hết bao nhiêu thời gian?",
     "Cuối giờ, cô giáo giao <P> bài tập về nhà. Về nhà Bình làm bài rất chăm chỉ và hoàn thành trong thời gian là "
     "<X1> phút <Y1> giây. Hỏi trung bình một bài Bình làm hết bao nhiêu thời gian?"},
}};

}  // namespace

QString TimeTemplate(Whole unit, Whole story, Whole operation) {
  // Stories count from 1 but operations from 0. The check must come before the lookup, because
  // operator[] of std::array does not check its index.
  if (story < 1 || story > 3 || operation < 0 || operation > 3) return {};
  // Unit 2, operation 1 and story 1 give kHoursAndMinutes[1][0], the journey whose length is
  // asked.
  return (unit == 1 ? kMinutesAndSeconds : kHoursAndMinutes)[operation][story - 1];
}

// With the amounts 7 giờ 30 phút and 5 giờ 15 phút, code 1 and story 1, the family leaves at 5 giờ
// 15 phút and arrives at 7 giờ 30 phút. The numbers go in unpadded, so 5 minutes reads "5 phút".
QString TimeStorySentence(const Problem& problem) {
  const Whole code = problem.OperationCode;
  // The result stays within 0 to 3 for negative codes too, so here only a story outside 1 to 3 can
  // give an empty sentence.
  const Whole operation = code >= 0 && code <= 2 ? code : 3;  // any other code divides
  // Rows 0 and 1, addition and subtraction, are the ones whose sentences name a second amount.
  const bool has_two_amounts = operation <= 1;
  const auto number = [](Whole n) { return QString::number(n); };
  // Each replacement works on the result of the one before. The inserted text is a plain number or
  // nothing, so it can never form another placeholder, and the order of the calls does not matter.
  // An empty template passes through unchanged, while a placeholder misspelt in a table would stay
  // visible in the sentence.
  return TimeTemplate(problem.UnitIndex, problem.ProblemMode, operation)
      .replace("<X1>", number(problem.Quantity1Big))
      .replace("<Y1>", number(problem.Quantity1Small))
      .replace("<X2>", has_two_amounts ? number(problem.Quantity2Big) : QString())
      .replace("<Y2>", has_two_amounts ? number(problem.Quantity2Small) : QString())
      .replace("<P>", number(problem.QuestionType));
}

}  // namespace quorvia
