Option Explicit

Dim vxApp As Object


Sub main()

Set vxApp = Application.Vexdesk

End Sub

