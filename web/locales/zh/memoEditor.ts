export default {
  placeholder: '记一笔，例如：09:00-10:00 读书 #学习；也可以直接输入，交给 AI 整理。',
  label: '快速记录',
  save: '保存',
  clear: '清空',
  rating: '评分',
  ratingValue: '{n} 星',
  saveTitle: {
    saving: '保存中...',
    ready: '保存记录 (Enter / Ctrl+Enter)',
    natural: '自然语言也可以记录，试试旁边的 AI 解析',
    noTime: '无法保存：请输入包含时间格式的记录',
    empty: '请输入内容',
  },
}
