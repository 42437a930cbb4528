/*
 * Draws a quiz question in one pass: first the blanked part, then a poem of the grade, then the
 * answers. KeyOf ties these together, since it picks from any row the text that fills the blank.
 * The right text is written over one of the wrong answers at the end.
 */
#include "events/poetry/poetry_question.h"

namespace events {

namespace {

const std::string& KeyOf(const PoetryData& row, AnswerType type) {
    switch (type) {
        case AnswerType::TextOne: return row.selectionOne;
        case AnswerType::TextTow: return row.selectionTow;
        case AnswerType::Topic: break;
    }
    return row.poetryTopic;
}

}  // namespace

// Both edges belong to the lines: 1.0 gives the first line, 1.5 the title, 2.0 the second line.
AnswerType BlankOf(float r) {
    if (r <= 1) return AnswerType::TextOne;
    if (r >= 2) return AnswerType::TextTow;
    return AnswerType::Topic;
}

PoetryQuestion DrawQuestion(const std::vector<PoetryData>& rows, int grade, int buttons, engine::Random& rng,
                            const std::function<std::string(const std::string&)>& text) {
    PoetryQuestion question;
    question.answerType = BlankOf(rng.Range(0.0f, 3.0f));
    std::vector<const PoetryData*> ofGrade;
    for (const auto& row : rows)
        if (row.grade == grade) ofGrade.push_back(&row);
    // With no poem of the grade, row stays null, answers stays empty and rightIndex stays -1.
    if (ofGrade.empty()) return question;
    // The pointer leads into rows, so that vector must outlive the question unchanged.
    question.row = ofGrade[static_cast<std::size_t>(rng.Range(0, static_cast<int>(ofGrade.size())))];
    const PoetryData& row = *question.row;
    question.topic = text(row.poetryTopic);
    question.lineOne = text(row.selectionOne);
    question.lineTwo = text(row.selectionTow);
    question.rightText = text(KeyOf(row, question.answerType));

    std::vector<std::string> pool;
    auto drawWrong = [&] {
        // The question's own row passes this filter, so a refill is never empty. Drawn rows leave
        // the pool: with three matching rows, a fourth draw refills it.
        if (pool.empty())
            for (const auto& other : rows)
                if (other.grade == grade && other.type == row.type) pool.push_back(KeyOf(other, question.answerType));
        const auto index = static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())));
        std::string drawn = text(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        return drawn;
    };
    for (int i = 0; i < buttons; ++i) {
        std::string wrong = drawWrong();
        if (wrong == question.rightText) wrong = drawWrong();
        question.answers.push_back(std::move(wrong));
    }
    if (buttons > 0) {
        question.rightIndex = rng.Range(0, buttons);
        question.answers[static_cast<std::size_t>(question.rightIndex)] = question.rightText;
    }
    return question;
}

}  // namespace events
