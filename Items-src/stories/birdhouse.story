Title: How to Build a Bluebird House
Picture: A bluebird house on a pole, its round hole facing the morning sun, its roof hanging over the front.
Words: Maple
// Story 28 of 30: a set of instructions. Nineteen errors; the Beginning version
// leaves out the content errors, the business's name, the past form after
// has, the last part of a long word, the list comma, the one word written
// as two, the colon after such as and the opening part without its doer.

Eastern bluebirds once nested in the hollow trunks of old trees, but as
forests were cleared for farms and towns, many of those nesting places
disappeared. [the -> The | 1.1] good news is that bluebirds will happily raise
their families in a simple wooden container, and building one takes only an
afternoon. These instructions will show you how to make a sturdy, comfortable
house that will shelter generations of bluebirds for many years to come.

Before you begin, gather all of the materials and tools that you will need for the
job: one board of untreated cedar, six feet long and six inches wide, a saw, a
[hamer -> hammer | 6.4], a drill, a pencil, a tape [measure and -> measure,
and | 5.2 | not at Beginning] about twenty galvanized nails, which will not
rust in the rain. Cedar is the best [would -> wood | 4.7] for a birdhouse,
because it resists rot and stays cool in the summer sun. You can buy
everything at a hardware [store such as: -> store such as | 5.14 | not at
Beginning] the [maple grove hardware store ->
Maple Grove Hardware Store | 1.10 | not at Beginning] on Route 12.

Measure and mark six pieces on the board: a front, a back, two sides, a roof,
and a floor. Ask an adult to help you operate the saw, and always cut away
from your body. When all the pieces are cut, sand their edges [careful ->
carefully | 3.7] so that nobody, whether a bird or a builder, gets a splinter.
Cut [a -> an | 4.5] inch off each corner of the floor to make narrow gaps for
rain to drain away.

Drill the entrance hole in the front piece, about six inches above the bottom
edge. The hole must be perfectly round and exactly one and a half inches
across, because a larger hole would let in starlings, which frequently steal
bluebird nests. Drill [to -> two | 4.2] or three small holes near the top of
each side piece as well, so that air can flow through the box on sweltering days.

Check that all [seven -> six | 2.1] pieces fit together properly before you
hammer a single nail into any of them. Nail the two sides to the back piece,
and fit the floor between them, about a quarter of an inch above their bottom
edges. Attach the front with only two nails, one on each side near the top, so
that it can swing open like a door when you clean out the old nest each fall.
Finally, nail the roof on so that it hangs over the front by two inches, which
keeps rain from dripping into the entrance and keeps cats from reaching
inside.

Paint only the outside of the house, and choose a light color, since a dark
box can become dangerously hot in July, and leave the house in the garage
overnight to dry. Working outdoors or in an open garage, [the paint fumes will
not bother you -> you will not be bothered by the paint fumes | 3.14 | not at
Beginning]. The next morning, when the paint is [still wet -> completely
dry | 2.9], you are ready to hang it.

Bluebirds like open fields with short grass, where they can spot insects from
a perch. Mount the house on a metal pole about five feet above the ground,
with the entrance hole facing east, the [direcshun -> direction | 6.10 | not
at Beginning] of the morning sun. [If you hang it on a tree the -> If you hang
it on a tree, the | 5.4] squirrels and raccoons that live there will find the
nest [eventhough -> even though | 6.8 | not at Beginning] you may never see
them. Use a few extra [nail's -> nails | 5.10] or a metal strap to hold the
box firmly against the pole.

Once a pair of bluebirds has [chose -> chosen | 3x.2 | not at Beginning] your
house, you can peek inside every week to count the eggs, but nobody should ever
[opens -> open | 3.9] the door on a cold or rainy day. Look through the
[square -> round | 2.3] entrance hole instead, and move away quietly after a
minute or two. [If you are patient, you may see the young birds leave the nest
about three weeks after they hatch. | 0]
