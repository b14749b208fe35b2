Title: Save the Harlow Creek Footbridge
Picture: A painting of a blue footbridge on an easel, its sign saying 1931, and a banner counting the 120 students who cross it.
Words: Nadia Ferreira Harlow
// Story 29 of 30: a speech to a town council. Nineteen errors; the Beginning
// version leaves out the content errors, the name people gave the bridge,
// then / than, the comparing word, the opening word without its comma, the
// ending of the long word, the verb far from its subject and the semicolon.

Good evening, members of the town council, neighbors, and friends. My name is
Nadia Ferreira, and I am an eighth grader at Harlow Middle School, where I
represent my class on the student council. I have come tonight to ask you to
repair the old footbridge over [harlow creek -> Harlow Creek | 1.4] instead of
tearing it down, because that narrow blue bridge matters far more to our town
than its size suggests.

The footbridge was built in 1931 by volunteers who carried its stones up from
the creek bed by hand. For almost a century it has connected the east side of
town, where most of our families live, to the library, the park, and the
school on the west side. Every school morning I count about a hundred and
twenty [students; crossing -> students crossing | 5.13 | not at Beginning] it on foot or on bicycles. If the bridge were gone,
those students would have to walk along Route 9, a busy highway with no
sidewalk, or wait for a bus that [doesnt -> doesn't | 5.8] stop on our side of
the creek at all.

I understand why some of you would prefer to remove it entirely: the wooden
railings [has -> have | 3.2] cracked, two of the stone steps are loose, and
last spring a report called the bridge [dangerus -> dangerous | 6.10 | not at
Beginning] in its present condition. However, the same report found that the
three stone arches under the walkway [is -> are | 3.12 | not at
Beginning] still strong. Repairing the railings and the
steps would cost about forty thousand dollars, which is far less [then -> than
| 4.4 | not at Beginning] the two hundred thousand dollars that a new bridge
would cost.

[Well the -> Well, the | 5.4 | not at Beginning] money is only part of the
story. [Me and my brother -> My brother and I | 3.3] learned to ride our bikes
on that bridge. Every [fourth of July -> Fourth of July | 1.5] families gather
on it to watch the fireworks reflected in the water below. Students call it
[the Blue Mile, -> "the Blue Mile," | 5.11 | not at Beginning] even though it
is barely a hundred steps long, because crossing it is the [most happiest ->
happiest | 3.6 | not at Beginning] part of the walk home. When people built it
in [1913 -> 1931 | 2.6], they did not have much money either, but they
believed that a town should [acheive -> achieve | 6.2] something lasting for
its children.

[I know that every member of this council cares about the safety of our
students, and that concern is exactly why I am asking you to keep the bridge.
| 0] A repaired bridge is safer than a highway, and it [would of -> would have
| 4.6] been repaired years ago if anyone had asked. My classmates have already
collected six hundred signatures, and the art club has offered to repaint the
railings. If the council agrees tonight, all [sixty -> one hundred and twenty
| 2.1] students who cross it every morning will thank you, and so will their
grandchildren.

Some people say that a small, old bridge is not worth the trouble and expense
of repairing it, but I believe the opposite is true. [Its -> It's | 5.9] the
small, ordinary places that hold a town together, and once they are gone, we
[finaly -> finally | 6x.4] understand what we have lost. Please vote to save
our narrow [green -> blue | 2.2] footbridge. Thank you for listening, and
thank you for everything that you do for our community.
