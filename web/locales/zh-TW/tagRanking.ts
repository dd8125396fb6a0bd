export default {
  label: '快速標籤排序方式',
  frequent: '常用標籤',
  recent: '最近使用',
  count: '{count} 個',
}
