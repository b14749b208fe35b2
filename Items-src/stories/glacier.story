Title: The Glacier That Sings
Picture: Three roped figures on a glacier, a striped stake, stones marked with years (1890 farthest from the ice), and seals on the ice.
Words: Arnar Sigurdsson moulins
// Story 22 of 30: science and adventure. Twenty-four errors,
// two of them inside others; the Beginning version leaves out the content
// errors, the outer errors of both nested pairs, the helper form used
// alone, many / much, lend / borrow, the pronoun that does not fit, the
// word left out and the small letter in a split quotation.

Last July I spent two weeks on a glacier in southeastern Iceland with my
[Mother -> mother | 1.3], who studies how quickly the world's ice is melting.
Before the trip I had always imagined a glacier as a smooth white sheet, like
a frozen pond, but the real thing was nothing like that. From the parking lot
at its edge the glacier looked like a river that had frozen in the middle of
a storm, its surface twisted into ridges and cracks and streaked with black
volcanic ash.

Before we were allowed to step onto the ice, Dr. Arnar Sigurdsson, an
[icelandic -> Icelandic | 1.9] scientist who has worked with my mother for ten
years, inspected our equipment. He showed me how to strap sharp metal spikes
called crampons onto my boots and how to hold an ice ax so that I could stop
myself if I slipped, and then he tied the three of us together with a long
rope. "If one person falls into a crevasse," he explained, "[The -> the | 1.7
| not at Beginning] other two hold on."

Our job was to measure a row of wooden stakes that my mother's team had
drilled into the glacier the previous summer. Each stake was painted with red
and white stripes, so that we could read its height accurately from a
considerable distance. Last year only two meters of each stake had stuck out
above the ice. This year the first stake stood six meters tall, [wich ->
which | 6.3] meant that [three -> four | 2.1] meters of ice had melted away in
a single year.

"That's more than I expected," my mother said [quiet -> quietly | 3.7] as she
recorded the measurement in her notebook, and I realized that I had never seen
her look so worried.

As we walked farther onto the glacier, I began to hear strange sounds:
gurgles, pops, and long, low groans that seemed to rise from somewhere beneath
our feet. Dr. Sigurdsson explained that the glacier was singing. Meltwater
from the surface was pouring into [verticle -> vertical | 6.10] shafts called
moulins and rushing through tunnels inside the ice, and the enormous [wait ->
weight | 4.7] of the glacier made it creak and groan as [they -> it | 3.4 |
not at Beginning] crept slowly downhill.

Later that afternoon I [seen -> saw | 3x.3 | not at Beginning] a moulin up
close. It was a nearly circular opening about as wide as a kitchen table, and
a stream of bright blue water [dissappeared -> disappeared | 6.9] into it with
a roar. I had never seen so [much -> many | 4.9 | not at Beginning] shades of
blue in one place. Nobody knows exactly how deep most moulins go, but some
reach all the way to the bottom of the glacier, hundreds of meters below.

On our fifth day a thick fog rolled in from the ocean without warning. Within
minutes Dr. Sigurdsson, at the front of the rope, looked like a [gost ->
ghost | 6.3], although he was only ten meters ahead of me. We followed the
small orange flags that we had placed along our route each morning, checking
our position [useing -> using | 6x.2] a satellite receiver. [I [should of -> should
have | 4.6] brought warmer gloves my -> I ^ brought warmer gloves. My | 5.1 |
not at Beginning] hands were so cold that Dr. Sigurdsson finally [borrowed ->
lent | 4.10 | not at Beginning] me his spare pair. It took us three hours to
cover a distance that usually required only one. It was the [most [scaryest ->
scariest | 6x.3] -> ^ | 3.6 | not at Beginning] walk of my life, and I have
never been so happy to see a parking lot.

On our last day my mother took me to see a line of small stone markers on the
gravel plain below the glacier. Each marker showed a year and the place where
the edge of the ice had stood at that time. The oldest one, marked [2010 ->
1890 | 2.6], stood more than a mile from the [glaciers -> glacier's | 5.7]
present edge. Walking from one marker to the next felt like traveling backward
through history. Near the lagoon at the end of the plain we watched a group
of [penguins -> seals | 2.8] resting on the floating icebergs.

"Scientists [cant -> can't | 5.8] stop a glacier from melting," my mother told
me, "but we can measure what is happening and help people understand it." I
used to believe that her job was mostly about collecting numbers. Now I know
that every number is [part of story -> part of a story | 3.11 | not at
Beginning], and that some stories are still being written.
