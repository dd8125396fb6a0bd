export default {
  updates: '查看更新',
  steps: '注册步骤',
  email: '邮箱',
  verifyLink: '邮件验证',
  account: '设置账户',
  now: '此刻',
  createTitle: '创建你的溪笺',
  emailHint: '我们会发一封验证邮件到你的邮箱。',
}
