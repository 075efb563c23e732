// FLBasicSyntaxFormParser's conditionals and loops.

#include <utility>

#include "formula/compiler/syntax/basic_parser.h"
#include "formula/compiler/syntax/names.h"
#include "formula/core/parse_list.h"

namespace tsdb {

using enum FLTokenKind;

// Every branch ends with True, so that all branches of a conditional have one type.
FLNodePtr FLBasicSyntaxFormParser::ParseBranch(Lines lines) {
  // An empty branch becomes a lone True of no width at the current token, so the result is not
  // null; ParseSelect relies on that.
  FLNodePtr statements = ParseStatementList(lines);
  if (!statements) return FLNewBooleanLiteral(true, {token().span.start, token().span.start});

  FLNodePtr& last = FLLastStatement(statements);
  // Made before `last` is moved away, since it needs that statement. `last` refers to the slot
  // inside the chain, so `a = 1 : b = 2` ends as a = 1, then b = 2, then True.
  FLNodePtr value = TrueAfter(*last);
  last = Join(kSequence, std::move(last), std::move(value));
  return statements;
}

FLNodePtr FLBasicSyntaxFormParser::ParseConditional() {
  const Nested nested(*this);
  ConditionalChain chain;
  do {
    const std::int32_t start = token().span.start;
    NextToken();
    FLNodePtr condition = RequireExpression();
    ExpectKeyword(kThen, u"Then");
    // Text after the first Then makes this the one-line form, which takes no ElseIf and no End If.
    // Its branches stop before the line break, which is left for the enclosing statement list.
    if (chain.empty() && !At(kLineBreak)) {
      chain.Add(start, std::move(condition), ParseBranch(Lines::kOne));
      return chain.Finish(Accept(kElse) ? ParseBranch(Lines::kOne) : nullptr);
    }
    ExpectLineBreak();
    chain.Add(start, std::move(condition), ParseBranch());
  } while (At(kElseIf));

  FLNodePtr otherwise;
  if (Accept(kElse)) {
    ExpectLineBreak();
    otherwise = ParseBranch();
  }
  FLNodePtr conditional = chain.Finish(std::move(otherwise));
  conditional->span.end = ExpectEnd(kIf, u"End If").end;
  return conditional;
}

FLNodePtr FLBasicSyntaxFormParser::ParseSelect() {
  const Nested nested(*this);
  Selection selection;
  BeginSelect(selection);
  ExpectKeyword(kCase, u"Case");
  selection.selector = RequireExpression();
  ExpectLineBreak();
  // A Case must follow, not a statement list, which would pass over blank lines by itself.
  SkipBlankLines();

  FLNodePtr otherwise;
  // Case Else sets `otherwise` and so ends the loop; a further Case then fails at the check for
  // End Select.
  while (!otherwise && At(kCase)) {
    const std::int32_t start = token().span.start;
    NextToken();
    FLNodePtr values = Accept(kElse) ? nullptr : RequireExpressionList();
    ExpectLineBreak();
    if (values) {
      AddCase(selection, start, std::move(values), ParseBranch());
    } else {
      otherwise = ParseBranch();
    }
  }
  FLNodePtr select = FinishSelect(selection, std::move(otherwise));
  select->span.end = ExpectEnd(kSelect, u"End Select").end;
  return select;
}

FLNodePtr FLBasicSyntaxFormParser::ParseDoLoop() {
  const Nested nested(*this);
  FLNodePtr loop = TakeTokenAs(kWhileLoop);
  // A line break right after Do means that the condition comes at the end. The children follow the
  // order of execution: body then condition here, condition then body otherwise.
  if (Accept(kLineBreak)) {
    loop->kind = kDoWhileLoop;
    loop->first = ParseStatementList();
    ExpectKeyword(kLoop, u"Loop");
    loop->second = ParseLoopCondition();
    loop->span.end = loop->second->span.end;
  } else {
    loop->first = ParseLoopCondition();
    ExpectLineBreak();
    loop->second = ParseStatementList();
    loop->span.end = ExpectKeyword(kLoop, u"Loop").end;
  }
  return loop;
}

FLNodePtr FLBasicSyntaxFormParser::ParseLoopCondition() {
  const bool isUntil = Accept(kUntil);
  if (!isUntil) ExpectKeyword(kWhile, u"While");
  FLNodePtr condition = RequireExpression();
  // `Until x > 3` becomes `While Not (x > 3)`, so the loop kinds need no second form.
  if (isUntil) FLWrapNode(condition, kNot, FLValueType::kInvalid);
  return condition;
}

FLNodePtr FLBasicSyntaxFormParser::ParseWhileStatement() {
  const Nested nested(*this);
  FLNodePtr loop = TakeTokenAs(kWhileWend);
  loop->first = RequireExpression();
  ExpectLineBreak();
  loop->second = ParseStatementList();
  loop->span.end = ExpectKeyword(kWend, u"Wend").end;
  return loop;
}

FLNodePtr FLBasicSyntaxFormParser::ParseForStatement() {
  const Nested nested(*this);
  FLNodePtr loop = TakeTokenAs(kFor);
  loop->first = ParseForHeader();
  ExpectLineBreak();
  loop->second = ParseStatementList();
  loop->span.end = ExpectKeyword(kNext, u"Next").end;
  // The counter's name after Next is optional, but when given it must match this loop's counter,
  // by variable key and not by spelling.
  if (!At(kVariable)) return loop;

  const FLParseTreeNode& counter = *loop->first->first->first;
  if (FLVariableKey(token().text) != FLVariableKey(counter.text)) {
    ReportError(FormulaError::kWrongNextVariable);
  }
  loop->span.end = token().span.end;
  NextToken();
  return loop;
}

FLNodePtr FLBasicSyntaxFormParser::ParseExitStatement() {
  FLNodePtr exit = TakeTokenAs(kExitLoop);
  // kExitLoop stands unless For or Function follows. In a formula that is no custom function,
  // `Exit Function` falls through to the last test and is reported as a missing Do. While...Wend
  // has no exit word here.
  if (At(kFor)) {
    exit->kind = kExitFor;
  } else if (At(kFunction) && definition()->IsCustomFunction()) {
    exit->kind = kExitFunction;
  } else if (!At(kDo)) {
    ReportError(FormulaError::kKeywordExpected, u"Do");
  }
  // Stretched over the second keyword before NextToken moves past it.
  exit->span.end = token().span.end;
  NextToken();
  return exit;
}

}  // namespace tsdb
