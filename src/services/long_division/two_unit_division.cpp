/*
 * Divides the big part, then the small part with the big remainder changed into small units: 7 and
 * 20 by 4 with ratio 60 leaves 3, so 180 + 20 = 200 is divided and the quotient is 1 and 50.
 */
#include "services/long_division/two_unit_division.h"

namespace quorvia {

TwoUnitDivision DivideTwoUnitAmount(TwoUnitNumber dividend, Whole divisor, Whole ratio) {
  TwoUnitDivision division{.Dividend = dividend,
                           .Divisor = divisor,
                           .Ratio = ratio,
                           .Big = DivideInSteps({dividend.Big, 0}, divisor, DivisionForm::Short)};
  const Whole remainder = dividend.Big % divisor;
  division.CarriesRemainder = remainder != 0;
  division.Converted = remainder * ratio;
  division.SmallDividend = dividend.Small + division.Converted;
  if (division.SmallDividend > 0) {
    division.Small = DivideInSteps({division.SmallDividend, 0}, divisor, DivisionForm::Short);
  }
  // A remainder of the small division is left out here; it stands in the last row of Small.
  division.Quotient = {dividend.Big / divisor, division.SmallDividend / divisor};
  return division;
}

}  // namespace quorvia
