Title: My Tadpole Diary
Picture: A tank with five young frogs; the first one sits on the rock.
Words: rana
// Story 10 of 30 (a diary, nature science). The picture shows the tank with its
// five young frogs and the first one sitting on the rock. The Beginning
// version leaves out the content errors, the date pair, the helper verb,
// less / fewer, breath / breathe, the sentence without a verb and the
// word beginning.

[Monday April 6 -> Monday, April 6 | 5.6]

Today our teacher, Ms. Lopez, brought a glass tank of pond water into our
classroom. Swimming inside it were five tiny tadpoles, which looked like
black commas with wiggly tails. Ms. Lopez explained that every tadpole
will slowly change into a frog, and that this amazing change is called
metamorphosis. Ms. Lopez taught us the
[spanish -> Spanish | 1.9] word for frog, which is "rana." She asked me to
keep a diary so that our class could
[remembered -> remember | 3.9 | not at Beginning] how the tadpoles change.

[Tuesday [april -> April | 1.5] 14 -> Tuesday, ^ 14 | 5.6 | not at Beginning]

The tadpoles are growing quickly and getting more active every day. They
nibble on pieces of boiled lettuce, and
[there -> their | 4.1] tails wave back and forth like tiny flags. Ms. Lopez
says that tadpoles breathe with gills, just like
[birds -> fish | 2.10]. Yesterday we counted all five
[tadpole's -> tadpoles | 5.10] twice to make sure that none of them were
missing.

Thursday, April 23

Something [amazeing -> amazing | 6x.2] happened! The biggest tadpole has
grown two back legs, and its body is becoming wider and rounder. The other four are still waiting for
[its -> their | 3.4] legs to appear.

Monday, May 4

Now every one of the [six -> five | 2.1] tadpoles has four legs, and their
tails are getting shorter. Soon the tails will
[dissappear -> disappear | 6.9 | not at Beginning]. Ms. Lopez put a flat
rock in the tank so that the young frogs can climb out of the water. Grown
frogs have lungs and [breath -> breathe | 4.8 | not at Beginning] air, so
they need a dry place to rest. According to Ms. Lopez, frogs in the wild
have [less -> fewer | 4.9 | not at Beginning] places to live than they used
to, because people have drained many ponds and wetlands.

Wednesday, [April -> May | 2.6] 13

When I got to school this morning, the first little frog was sitting
[under -> on | 2.5] the rock! It was smaller than my thumbnail, and it was
bright green with brown spots.
Its tail was almost gone.
[Blinking its golden eyes at me. -> It was blinking its golden eyes at me.
| 3.10 | not at Beginning] Ben and I watched [the the -> the | 3.11] little frog for a long
time. The others will [probly -> probably | 6.7] climb out soon.

Monday, May 18

Today we carried the tank to [willow pond -> Willow Pond | 1.4] and let
all five frogs go. [They [jumpped -> jumped | 6x.1] into the reeds, in a
moment they were gone. -> They ^ into the reeds. In a moment they were
gone. | 5.1 | not at Beginning] I felt a little sad, but I understand that wild animals belong outside.
Maybe next [Spring -> spring | 1.5] I will find their babies.
