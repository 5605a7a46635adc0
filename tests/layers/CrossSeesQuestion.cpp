// One game cannot see another.
#include "question/QuestionTexts.h"
