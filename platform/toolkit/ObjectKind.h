#pragma once
// The kinds of UI object the toolkit builds; the renderer switches on these.
namespace plat::toolkit {

enum class ObjectKind { Component, Button, Label, List, Image, Graph, TextField, Loader, SkeletonLoader };

}  // namespace plat::toolkit
