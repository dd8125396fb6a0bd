export default {
  unknownFallback: '我还没太明白，你可以这样说："明天下午3点开会"（记待办）、"上午写了2小时方案"（记时间）、"把想法放进收集箱"。',
  // Home page assistant card
  cardCaption: '想补一段记录？和 Nimbo 说一句就好。',
  open: '打开助手',
}
