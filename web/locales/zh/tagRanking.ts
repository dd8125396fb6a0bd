export default {
  label: '快捷标签排序方式',
  frequent: '常用标签',
  recent: '最近使用',
  count: '{count}个',
}
