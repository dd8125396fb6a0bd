// The examples the panel offers on its first opening.
export const EXAMPLE_GROUPS = [
  { label: '记已经做过的（进时间线）', examples: ['上午写了2小时方案', '昨天晚上8点复习了一个半小时'] },
  { label: '记要去做的（进待办）', examples: ['明天下午3点开会', '今晚11点半打游戏，大概两个小时'] },
  { label: '先记个想法（进收集箱）', examples: ['记个想法：做个周报自动生成功能'] },
  { label: '一次说好几件事', examples: ['今天上午开了两小时会，下午三点要去健身房练一小时，昨晚还复习了一个半小时'] },
] as const

export const EXAMPLE_TIPS = [
  '想指定标签就直接说「记到#工作」；不指定我会按你的标签库推荐',
  '想精确指定去处，说「帮我建个待办」「补录一条时间记录」「放进收集箱」',
] as const
