#pragma once

#include "tutorial/runtime/GuideGraph.h"
#include "tutorial/runtime/GuideMachine.h"

#include <gtest/gtest.h>

/// A graph of these states, listed as in a graph's file, that starts at `start`. A test fails where it does not read.
inline std::shared_ptr<const GuideGraph> testGraph(const QByteArray& states, const QByteArray& start = "A") {
    QString error;
    auto graph =
        GuideGraph::read(R"({"name": "test", "start": ")" + start + R"(", "states": [)" + states + "]}", &error);
    EXPECT_TRUE(graph) << error.toStdString();
    return graph;
}

/// Starts the graph in the runner's machine.
template <class Runner>
GuideMachine& playGraph(const std::shared_ptr<const GuideGraph>& graph) {
    GuideMachine& machine = Runner::Instance().machine();
    machine.setGraph(graph);
    machine.start();
    return machine;
}
