// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonCheck.h"

#include "Rotmod.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// Parses the condition of a task into a tree of nodes and evaluates it against the current
// quantities. Check::Parse has Tokens cut the text up and Parser build the tree, settling the kind
// of each node on the way; MetBy then walks the finished tree with Evaluate. Faults leave the
// parser as a ParseFailure exception, which Check::Parse turns into a CheckFault. A node keeps a
// quantity's index in the table, not its name, so the values given to MetBy must be in the order
// of the table given to Parse.
const QuantityValue* QuantityValues::Find(std::string_view name) const
{
    for (std::size_t k = 0; k < table.size() && k < values.size(); ++k) {
        if (table[k].name == name)
            return &values[k];
    }
    return nullptr;
}

enum class Op { Or, And, Not, Less, LessEqual, Greater, GreaterEqual, Equal, Unequal, Plus, Minus, Times, Divided, Negate, Abs };

// A leaf has no `op` and is described by `leaf`; any other node has an `op` and its operands, and
// its `leaf` is ignored. `kind` is the kind of the result, known before any value is. Nodes are
// const once made, so they can be shared.
struct Check::Node {
    QuantityKind kind;
    std::variant<QuantityValue, std::size_t> leaf;  // a literal, or a quantity's index
    std::optional<Op> op;
    std::vector<std::shared_ptr<const Node>> operands;
};

namespace {

using NodePtr = std::shared_ptr<const Check::Node>;

// `text` holds a quoted text without its quotes, so `type` is needed to tell "<" in quotes from
// the operator. `column` counts bytes from 1.
struct Token {
    enum class Type { Number, Text, Name, Symbol, End } type;
    std::string text;
    int column;
};

struct ParseFailure {
    CheckFault fault;
};

// Being noreturn lets Primary and Named end in a call of it without returning a node.
[[noreturn]] void Fail(CheckFault::Kind kind, int column, std::string detail)
{
    throw ParseFailure{{kind, column, std::move(detail)}};
}

// The list always ends with an End token, placed one column past the text, so the parser can look
// at the next token without testing for the end.
std::vector<Token> Tokens(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        const int column = static_cast<int>(k) + 1;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++k;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // Only gathers the characters; whether they form a number is left to ParseNumber in
            // Primary. A sign belongs to the number only after an exponent: "2e-3" is one token,
            // "2-3" is three.
            std::size_t end = k;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
                ++end;
            if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
                ++end;
                if (end < text.size() && (text[end] == '+' || text[end] == '-'))
                    ++end;
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                    ++end;
            }
            tokens.push_back({Token::Type::Number, std::string(text.substr(k, end - k)), column});
            k = end;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t end = k;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            tokens.push_back({Token::Type::Name, std::string(text.substr(k, end - k)), column});
            k = end;
        } else if (c == '"') {
            // There is no escape character, so a text cannot contain a double quote.
            const std::size_t end = text.find('"', k + 1);
            if (end == std::string_view::npos)
                Fail(CheckFault::Kind::Syntax, column, "\"");
            tokens.push_back({Token::Type::Text, std::string(text.substr(k + 1, end - k - 1)), column});
            k = end + 1;
        } else {
            static constexpr std::string_view TwoCharacter[] = {"<=", ">=", "==", "!="};
            // Pairs are tried first, otherwise "<=" would be cut into "<" and a lone "=", which is
            // no symbol of the language. At the last character substr gives one character, which
            // matches no pair.
            const std::string_view two = text.substr(k, 2);
            if (std::find(std::begin(TwoCharacter), std::end(TwoCharacter), two) != std::end(TwoCharacter)) {
                tokens.push_back({Token::Type::Symbol, std::string(two), column});
                k += 2;
            } else if (std::string_view("<>+-*/()").find(c) != std::string_view::npos) {
                tokens.push_back({Token::Type::Symbol, std::string(1, c), column});
                ++k;
            } else {
                Fail(CheckFault::Kind::Syntax, column, {});
            }
        }
    }
    tokens.push_back({Token::Type::End, {}, static_cast<int>(text.size()) + 1});
    return tokens;
}

struct OperatorEntry {
    std::string_view symbol;
    Op op;
};
constexpr OperatorEntry Comparisons[] = {{"<", Op::Less},          {"<=", Op::LessEqual}, {">", Op::Greater},
                                         {">=", Op::GreaterEqual}, {"==", Op::Equal},     {"!=", Op::Unequal}};
constexpr OperatorEntry Sums[] = {{"+", Op::Plus}, {"-", Op::Minus}};
constexpr OperatorEntry Products[] = {{"*", Op::Times}, {"/", Op::Divided}};

// Recursive descent with one method for each level of binding, from the loosest: Either, Both,
// Negation, Comparison, Sum, Product, Unary, Primary. Each calls the next tighter one for its
// operands, and parentheses lead back to Either. The constructor can throw a ParseFailure too,
// since it runs Tokens.
class Parser {
public:
    Parser(std::string_view text, std::span<const QuantityInfo> table) : tokens_(Tokens(text)), table_(table) {}

    NodePtr Whole()
    {
        NodePtr root = Either();
        // Reports what is left over after a complete expression. In "1 < 2 < 3" a comparison takes
        // a single operator, so the second "<" at column 7 is a syntax fault.
        if (Peek().type != Token::Type::End)
            Fail(CheckFault::Kind::Syntax, Peek().column, {});
        return root;
    }

private:
    const Token& Peek() const { return tokens_[next_]; }
    const Token& Take() { return tokens_[next_++]; }
    bool TakeWord(std::string_view word)
    {
        if (Peek().type == Token::Type::Name && Peek().text == word) {
            ++next_;
            return true;
        }
        return false;
    }

    static NodePtr Make(QuantityKind kind, Op op, std::vector<NodePtr> operands)
    {
        return std::make_shared<const Check::Node>(Check::Node{kind, QuantityValue{}, op, std::move(operands)});
    }

    // `at` is the operator or function rather than the operand, so in "1 and 2" the fault points
    // to "and" at column 3.
    static void Expect(const NodePtr& node, QuantityKind kind, const Token& at)
    {
        if (node->kind != kind)
            Fail(CheckFault::Kind::TypeMismatch, at.column, at.text);
    }

    // Builds a chain from the left, with `operand` the method of the next tighter level. Kinds are
    // compared after the right side is parsed, so a syntax fault there is reported before a
    // mismatch.
    NodePtr Logical(std::string_view word, Op op, NodePtr (Parser::*operand)())
    {
        NodePtr left = (this->*operand)();
        while (Peek().type == Token::Type::Name && Peek().text == word) {
            const Token at = Take();
            NodePtr right = (this->*operand)();
            Expect(left, QuantityKind::Flag, at);
            Expect(right, QuantityKind::Flag, at);
            left = Make(QuantityKind::Flag, op, {left, right});
        }
        return left;
    }

    // Since `or` takes its operands from Both, "a or b and c" means a or (b and c).
    NodePtr Either() { return Logical("or", Op::Or, &Parser::Both); }
    NodePtr Both() { return Logical("and", Op::And, &Parser::Negation); }

    // Binds more loosely than a comparison: "not a == b" means not (a == b). The recursion allows
    // "not not a".
    NodePtr Negation()
    {
        if (Peek().type == Token::Type::Name && Peek().text == "not") {
            const Token at = Take();
            NodePtr operand = Negation();
            Expect(operand, QuantityKind::Flag, at);
            return Make(QuantityKind::Flag, Op::Not, {operand});
        }
        return Comparison();
    }

    // Moves on only when the symbol is in `entries`; otherwise the token stays for a looser level
    // to try. The pointer leads into one of the constant tables above and stays valid.
    const OperatorEntry* TakeSymbol(std::span<const OperatorEntry> entries)
    {
        if (Peek().type != Token::Type::Symbol)
            return nullptr;
        for (const OperatorEntry& entry : entries) {
            if (entry.symbol == Peek().text) {
                ++next_;
                return &entry;
            }
        }
        return nullptr;
    }

    NodePtr Comparison()
    {
        NodePtr left = Sum();
        // Copied before TakeSymbol moves on, to keep the operator's place for a fault.
        const Token at = Peek();
        const OperatorEntry* entry = TakeSymbol(Comparisons);
        if (!entry)
            return left;
        NodePtr right = Sum();
        const bool equality = entry->op == Op::Equal || entry->op == Op::Unequal;
        // Both sides must be of one kind, and only numbers can be ordered; texts and flags allow
        // just == and !=. Evaluate relies on this when it reads its operands as double without
        // testing them.
        if (left->kind != right->kind || (!equality && left->kind != QuantityKind::Number))
            Fail(CheckFault::Kind::TypeMismatch, at.column, at.text);
        return Make(QuantityKind::Flag, entry->op, {left, right});
    }

    // Works from the left, which matters for minus and division: "8 - 3 - 2" becomes (8 - 3) - 2 =
    // 3, not 7.
    NodePtr Arithmetic(std::span<const OperatorEntry> entries, NodePtr (Parser::*operand)())
    {
        NodePtr left = (this->*operand)();
        for (;;) {
            const Token at = Peek();
            const OperatorEntry* entry = TakeSymbol(entries);
            if (!entry)
                return left;
            NodePtr right = (this->*operand)();
            Expect(left, QuantityKind::Number, at);
            Expect(right, QuantityKind::Number, at);
            left = Make(QuantityKind::Number, entry->op, {left, right});
        }
    }

    NodePtr Sum() { return Arithmetic(Sums, &Parser::Product); }
    NodePtr Product() { return Arithmetic(Products, &Parser::Unary); }

    // Binds tighter than the products, so "-2 * 3" is (-2) * 3, and "2 - -3" is a difference with
    // a negated right side, 5.
    NodePtr Unary()
    {
        if (Peek().type == Token::Type::Symbol && Peek().text == "-") {
            const Token at = Take();
            NodePtr operand = Unary();
            Expect(operand, QuantityKind::Number, at);
            return Make(QuantityKind::Number, Op::Negate, {operand});
        }
        return Primary();
    }

    NodePtr Literal(QuantityKind kind, QuantityValue value)
    {
        return std::make_shared<const Check::Node>(Check::Node{kind, std::move(value), std::nullopt, {}});
    }

    NodePtr Primary()
    {
        const Token token = Take();
        switch (token.type) {
        case Token::Type::Number: {
            double value = 0;
            if (ParseNumber(token.text, value))
                Fail(CheckFault::Kind::Syntax, token.column, {});
            return Literal(QuantityKind::Number, value);
        }
        case Token::Type::Text:
            return Literal(QuantityKind::Text, token.text);
        case Token::Type::Name:
            return Named(token);
        case Token::Type::Symbol:
            if (token.text == "(") {
                NodePtr inner = Either();
                // Take has already moved on, so the fault reads the column from next_ - 1. If the
                // text ended here, that is the End token, and next_ itself would be past the list.
                if (Take().text != ")")
                    Fail(CheckFault::Kind::Syntax, tokens_[next_ - 1].column, ")");
                return inner;
            }
            break;
        case Token::Type::End:
            break;
        }
        // Reached by an operator or ")" where a value should stand, and by the end of the text. An
        // empty check fails here at column 1.
        Fail(CheckFault::Kind::Syntax, token.column, {});
    }

    // true and false come first, then a name followed by "(" is taken as a function, and only then
    // is the table searched. A quantity called true or false could therefore not be reached.
    NodePtr Named(const Token& token)
    {
        if (token.text == "true" || token.text == "false")
            return Literal(QuantityKind::Flag, token.text == "true");
        if (Peek().type == Token::Type::Symbol && Peek().text == "(") {
            if (token.text != "abs")
                Fail(CheckFault::Kind::UnknownFunction, token.column, token.text);
            Take();
            NodePtr operand = Either();
            if (Take().text != ")")
                Fail(CheckFault::Kind::Syntax, tokens_[next_ - 1].column, ")");
            Expect(operand, QuantityKind::Number, token);
            return Make(QuantityKind::Number, Op::Abs, {operand});
        }
        for (std::size_t k = 0; k < table_.size(); ++k) {
            // Stores the position k, which Evaluate uses directly, so no names are compared when a
            // check is evaluated.
            if (table_[k].name == token.text)
                return std::make_shared<const Check::Node>(Check::Node{table_[k].kind, k, std::nullopt, {}});
        }
        Fail(CheckFault::Kind::UnknownQuantity, token.column, token.text);
    }

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    std::span<const QuantityInfo> table_;
};

// Removes white space and lowers the case, so that "NGC 3198" and "ngc3198" count as the same
// text.
std::string Folded(const std::string& text)
{
    std::string folded;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// Both values must be present and of one kind, or std::get would throw; Comparison and the test
// for missing values in Evaluate see to that. Numbers are compared exactly: 0.1 + 0.2 == 0.3 is
// false in binary doubles, so a tolerance has to be written out, as in abs(x - 0.3) < 0.01.
bool Same(const QuantityValue& a, const QuantityValue& b)
{
    if (const auto* text = std::get_if<std::string>(&a))
        return Folded(*text) == Folded(std::get<std::string>(b));
    return a == b;
}

// monostate where a quantity it needs has no value; `and` and `or` are decided by either side
// where that suffices.
QuantityValue Evaluate(const Check::Node& node, const QuantityValues& values)
{
    if (!node.op) {
        // An index beyond the values counts as a quantity without a value.
        if (const auto* index = std::get_if<std::size_t>(&node.leaf))
            return *index < values.values.size() ? values.values[*index] : QuantityValue{};
        return std::get<QuantityValue>(node.leaf);
    }
    // All operands are evaluated before the operator is looked at; nothing is skipped, even where
    // the left side would decide.
    std::vector<QuantityValue> operands;
    for (const auto& operand : node.operands)
        operands.push_back(Evaluate(*operand, values));
    const auto flag = [&](std::size_t k) { return std::get_if<bool>(&operands[k]); };
    if (*node.op == Op::And || *node.op == Op::Or) {
        // The value that settles the result by itself: true for `or`, false for `and`. "true or
        // missing" is true and "false and missing" is false, but "false or missing" stays without
        // a value. This has to come before the loop below, which gives up on any missing operand.
        const bool decisive = *node.op == Op::Or;
        if ((flag(0) && *flag(0) == decisive) || (flag(1) && *flag(1) == decisive))
            return decisive;
        // Both are known and neither was decisive, so the result is the opposite: false for `or`,
        // true for `and`.
        if (flag(0) && flag(1))
            return !decisive;
        return {};
    }
    for (const QuantityValue& operand : operands) {
        // A missing value carries through, so `not` of a missing flag is missing as well and does
        // not become true.
        if (std::holds_alternative<std::monostate>(operand))
            return {};
    }
    const auto number = [&](std::size_t k) { return std::get<double>(operands[k]); };
    switch (*node.op) {
    case Op::Not: return !*flag(0);
    case Op::Less: return number(0) < number(1);
    case Op::LessEqual: return number(0) <= number(1);
    case Op::Greater: return number(0) > number(1);
    case Op::GreaterEqual: return number(0) >= number(1);
    case Op::Equal: return Same(operands[0], operands[1]);
    case Op::Unequal: return !Same(operands[0], operands[1]);
    case Op::Plus: return number(0) + number(1);
    case Op::Minus: return number(0) - number(1);
    case Op::Times: return number(0) * number(1);
    case Op::Divided: return number(0) / number(1);
    case Op::Negate: return -number(0);
    case Op::Abs: return std::abs(number(0));
    case Op::And:
    case Op::Or: break;
    }
    return {};
}

}  // namespace

std::variant<Check, CheckFault> Check::Parse(std::string_view text, std::span<const QuantityInfo> table)
{
    try {
        Check check;
        check.root_ = Parser(text, table).Whole();
        check.text_ = std::string(text);
        // "2 + 3" parses but is no condition. The fault concerns the whole expression, hence
        // column 1.
        if (check.root_->kind != QuantityKind::Flag)
            return CheckFault{CheckFault::Kind::NotAFlag, 1, {}};
        return check;
    } catch (const ParseFailure& failure) {
        return failure.fault;
    }
}

// A result without a value counts as not met, so a task is not passed while a quantity that
// decides it is missing. Needs a Check that came from Parse, which sets root_.
bool Check::MetBy(const QuantityValues& values) const
{
    const QuantityValue result = Evaluate(*root_, values);
    const bool* met = std::get_if<bool>(&result);
    return met && *met;
}
