#pragma once
// The handle of one routine that RoutineRunner runs; RoutineRunner::Stop takes it to stop that routine.
namespace seekpix {

class Routine {
public:
    Routine() = default;
    explicit Routine(int id) : id_(id) {}

    int Id() const { return id_; }
    // False for the handle of no routine.
    explicit operator bool() const { return id_ != 0; }

private:
    int id_ = 0;
};

}  // namespace seekpix
