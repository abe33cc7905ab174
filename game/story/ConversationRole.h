#pragma once
// Who speaks a story line; the value is the story table's role column. Only the original guide's lines are
// told.
namespace seekpix {

enum class ConversationRole { None = 0, OriginalGuide = 1, Other = 2 };

}  // namespace seekpix
