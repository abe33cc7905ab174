#pragma once
// Small enumerations shared by the object kinds and the package description.
namespace plat::toolkit {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };
enum class FillType { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };
enum class ButtonMode { Common, Check, Radio };
enum class ListLayoutType { SingleColumn, SingleRow, FlowHorizontal, FlowVertical, Pagination };
enum class ListSelectionMode { Single, None };
enum class OverflowType { Visible, Hidden, Scroll };
enum class ShapeType { None, Rect, Ellipse };
enum class RelationType { Size };

}  // namespace plat::toolkit
