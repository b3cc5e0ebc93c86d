#pragma once

/// The grade of one spoken attempt. Every grade but Fail is a pass.
enum class ResultType { Fail, Ok, Good, Great, Perfect };
