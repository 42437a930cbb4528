// One question of the poetry quiz, drawn from the rows of a grade: which part of the poem is blanked,
// the poem, and the answers of the buttons, one of them right.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "events/poetry/poetry_data.h"

namespace events {

/// The blanked part: the first line, the second line or the title.
enum class AnswerType { TextOne = 0, TextTow = 1, Topic = 2 };

/// The blanked part of a draw r in [0, 3]: up to 1 the first line, from 2 the second line, between them
/// the title.
AnswerType BlankOf(float r);

struct PoetryQuestion {
    AnswerType answerType = AnswerType::TextOne;
    const PoetryData* row = nullptr;
    std::string topic, lineOne, lineTwo;
    std::string rightText;
    std::vector<std::string> answers;
    int rightIndex = -1;
};

/// Draws a question of grade `grade` with `buttons` answers, the texts looked up by `text`. Wrong
/// answers come from the same grade and kind, the question's own row included; a draw that gives the
/// right text is drawn once more.
PoetryQuestion DrawQuestion(const std::vector<PoetryData>& rows, int grade, int buttons, engine::Random& rng,
                            const std::function<std::string(const std::string&)>& text);

}  // namespace events
