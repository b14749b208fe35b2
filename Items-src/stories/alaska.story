Title: A Letter from Alaska
Picture: Six huskies pull a sled under the northern lights; the leader is gray, Nora sits in the sled and Mr. Hale stands on the runners behind her.
Words: Koyukon
// Story 15 of 30: a letter. Nineteen errors, one inside another; the
// Beginning version leaves out the content errors, the commas of the date
// and the greeting, could of, fewer / less, the language and the run-on
// sentence around the past form.

[January 14 2027 -> January 14, 2027 | 5.6 | not at Beginning]

[Dear Sophie -> Dear Sophie, | 5.6 | not at Beginning]

I'm sorry it took me so long to write back. We finally finished unpacking last
week, and I can honestly say that Fairbanks, [alaska -> Alaska | 1.4], is
nothing like Columbus. When we moved away from Ohio, you predicted that I
would turn into an icicle within a week. You were almost right!

Yesterday morning the thermometer outside our kitchen window read 30 degrees
below zero. At that temperature the snow squeaks under your boots, and the
inside of your nose freezes the moment you step outdoors. Dad demonstrated a
trick that everyone here seems to know. He tossed a cup of boiling water high
into the air, and it instantly turned into a cloud of tiny ice crystals before
it reached the ground. [Its -> It's | 5.9] the coolest thing I've ever seen
(sorry, I couldn't resist).

The [wierdest -> weirdest | 6.2] part of living here is the darkness. In the
middle of January the sun rises around ten-thirty in the morning and sets
around three in the afternoon, so we get only about [nine -> four and a half |
2.1] hours of daylight. I walk to school in complete darkness and come home in
the gray twilight. Mom says that in June the sun will barely set at all, which
is even harder for me to imagine.

The darkness has one wonderful advantage, though. Last Tuesday our neighbor
[mr. Hale -> Mr. Hale | 1.3] knocked on our door at midnight and told us to
hurry outside. The whole sky was rippling with green and purple light, like
[enormus -> enormous | 6.10] curtains blowing in a breeze. I had read about
the northern lights in science class, but I never imagined that they could
move so quickly. I [could of -> could have | 4.6 | not at Beginning] stayed
out there all night, but after an hour my toes went numb.

Mr. Hale raises sled dogs, and he has promised to teach me how to drive a
team. His six huskies are the friendliest dogs I have ever met. [There ->
Their | 4.1] leader, a gray female named Juniper, has one blue eye and one
brown eye. On Saturday Mr. Hale took me for a ride across the frozen river. I
sat in the sled, and he [sat beside me -> stood on the runners behind me |
2.5], calling [commands to the dogs we [goed -> went | 3x.1] so -> commands to
the dogs. We ^ so | 5.1 | not at Beginning] fast that my eyelashes froze
together.

School is different here, too. There are [less -> fewer | 4.9 | not at
Beginning] than twenty students in my class, and nobody complains about the
cold. We have indoor recess whenever it's colder than twenty below, which
happens a lot. My teacher, Ms. Ray, grew up in a small village on the Yukon
River, and she has been teaching us a few words of [koyukon -> Koyukon | 1.9 |
not at Beginning], the language her grandparents speak.

Please write back soon and tell me everything that's happening at [lincoln
middle school -> Lincoln Middle School | 1.4]. Do you still eat lunch with Ava
and Marcus every [day. -> day? | 5.1] Did the science club ever finish
building the weather station? I miss all of you, but I have to admit that
Alaska is starting to feel like home.

[your friend, -> Your friend, | 1.1]

Nora

P.S. Juniper says hello. Well, actually she just howled, but [i'm -> I'm |
1.6] sure that's what she meant.
